#pragma once

#include "engine/Math/Vec2.h"
#include "engine/Render/Color.h"
#include "engine/Render/SkeletonData.h"
#include "engine/Render/Sprite.h"
#include "game/Configs/ConfigValues.h"

namespace Game {
struct SpriteAsset;
struct SkeletonAsset;
} // namespace Game

namespace Game::World {

// Turns the authored art records into what the engine draws.
class WorldArt {
public:
    static Engine::Color ToColor(const Game::Color& c) { return {c.R, c.G, c.B, c.A}; }
    static Engine::Vec2 ToVec(const Game::Vec2& v) { return {v.X, v.Y}; }
    static Engine::Sprite ToSprite(const SpriteAsset& asset);
    // The same into `out`, in the room its name already has.
    static void ToSprite(const SpriteAsset& asset, Engine::Sprite& out);
    static Engine::SkeletonData ToSkeleton(const SkeletonAsset& asset);
};

} // namespace Game::World
