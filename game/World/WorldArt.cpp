/*
 * Converts authored sprite and skeleton records into engine data, mapping shapes, colours and
 * sizes and filling in a usable scale where the record has none.
 */
#include "game/World/WorldArt.h"

#include "game/Configs/SkeletonAsset.h"
#include "game/Configs/SpriteAsset.h"

namespace Game::World {

namespace {

// Several authored shapes share one engine shape. Background leaves the switch and ends as a Quad,
// as does a value without a case.
Engine::ESpriteShape ShapeOf(ESpriteShape shape) {
    switch (shape) {
    case ESpriteShape::Tower:
    case ESpriteShape::Turret:
        return Engine::ESpriteShape::DottedDisc;
    case ESpriteShape::Floor:
    case ESpriteShape::Bubble:
        return Engine::ESpriteShape::Ring;
    case ESpriteShape::Rock:
        return Engine::ESpriteShape::Diamond;
    case ESpriteShape::Circle:
    case ESpriteShape::Bullet:
    case ESpriteShape::Finger:
        return Engine::ESpriteShape::Circle;
    case ESpriteShape::Background:
        break;
    }
    return Engine::ESpriteShape::Quad;
}

} // namespace

Engine::Sprite WorldArt::ToSprite(const SpriteAsset& asset) {
    Engine::Sprite s;
    ToSprite(asset, s);
    return s;
}

void WorldArt::ToSprite(const SpriteAsset& asset, Engine::Sprite& s) {
    // The name is moved out before the reset and back after it, so assigning the id can reuse its
    // buffer. The reset clears fields not set below, such as the pivot, of a reused sprite.
    std::string name = std::move(s.name);
    s = Engine::Sprite{};
    s.name = std::move(name);
    s.name = asset.Id;
    s.shape = ShapeOf(asset.Shape);
    s.width = asset.SizePx.X;
    s.height = asset.SizePx.Y;
    // Zero or a negative value falls back to 100 pixels to the unit.
    s.pixelsPerUnit = asset.PixelsPerUnit > 0.f ? asset.PixelsPerUnit : 100.f;
    s.color = ToColor(asset.Tint);
    s.marks = asset.Marks;
}

Engine::SkeletonData WorldArt::ToSkeleton(const SkeletonAsset& asset) {
    std::vector<Engine::SkeletonSkin> skins;
    skins.reserve(asset.Skins.size());
    for (const auto& skin : asset.Skins)
        skins.push_back({skin.Name, ToColor(skin.Tint)});
    return Engine::SkeletonData::Placeholder(asset.Id, std::move(skins), asset.Size);
}

} // namespace Game::World
