/*
 * Builds one sprite record from its JSON entry, filling in defaults for optional fields and
 * rejecting sizes that could not be drawn. The caller owns the returned record.
 */
#include "game/Configs/Loading/SpriteAssetReader.h"

#include "game/Configs/Loading/ReadChecks.h"

namespace Game {
namespace {

// EnumFrom casts the index found here, so the order must match ESpriteShape: "Rock" is at index 6,
// the value of ESpriteShape::Rock.
constexpr std::array<std::string_view, 9> SpriteShapeNames{
    "Tower", "Turret", "Floor", "Background", "Circle", "Bullet", "Rock", "Finger", "Bubble"};

} // namespace

std::unique_ptr<SpriteAsset> SpriteAssetReader::Read(const std::string& id, const JsonNode& n) {
    n.ExpectObject({"Shape", "Tint", "SizePx", "PixelsPerUnit", "Marks", "Variant"});
    auto s = std::make_unique<SpriteAsset>();
    s->Id = id;
    s->Shape = EnumFrom<ESpriteShape>(n.Field("Shape"), SpriteShapeNames);
    s->Tint = n.Has("Tint") ? n.Field("Tint").AsColor() : Color{1.f, 1.f, 1.f, 1.f};
    s->SizePx = n.Field("SizePx").AsVec2();
    if (!(s->SizePx.X > 0.f && s->SizePx.Y > 0.f)) n.Field("SizePx").Fail("a size above 0 in x and y");
    s->PixelsPerUnit = n.Float("PixelsPerUnit", 100.f);
    // SizeWorld divides by this value, so zero must stop here. With the default of 100, a 200 x 50
    // sprite measures 2 x 0.5 world units.
    ExpectPositive(n.Has("PixelsPerUnit") ? n.Field("PixelsPerUnit") : n, s->PixelsPerUnit);
    s->Marks = n.Int("Marks", 0);
    if (s->Marks < 0) n.Field("Marks").Fail("an integer of 0 or more");
    s->Variant = n.Int("Variant", 0);
    return s;
}

} // namespace Game
