/*
 * Defines a rectangle stored as corner and extent, from which the other corner and the center are
 * computed on demand.
 */
#pragma once
#include "engine/Math/Vec2.h"

namespace Engine {

// Axis-aligned rectangle: (x, y) is its minimum corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vec2 Size() const { return {width, height}; }
    // Both borders count: x 0 with width 10 accepts 0 and 10.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace Engine
