#pragma once

#include "game/Configs/ConfigValues.h"

#include <string>

namespace Game {

// What the placeholder art draws for a sprite; the renderer makes the pixels.
enum class ESpriteShape { Tower, Turret, Floor, Background, Circle, Bullet, Rock, Finger, Bubble };

// An image reference of the authored data: a procedurally drawn sprite.
struct SpriteAsset {
    std::string Id;
    ESpriteShape Shape = ESpriteShape::Circle;
    Color Tint;
    Vec2 SizePx;                 // art pixels
    float PixelsPerUnit = 100.f; // art pixels per world unit
    int Marks = 0;               // small marks drawn on the shape (tower levels)
    int Variant = 0;             // shape variant (unit type of a tower)

    Vec2 SizeWorld() const { return {SizePx.X / PixelsPerUnit, SizePx.Y / PixelsPerUnit}; }
};

} // namespace Game
