#pragma once

namespace Game {

// Colour of authored data: red, green, blue, alpha in 0..1.
struct Color {
    float R = 0.f;
    float G = 0.f;
    float B = 0.f;
    float A = 1.f;
    friend bool operator==(const Color&, const Color&) = default;
};

// A point or offset in world units (or pixels where a field says so).
struct Vec2 {
    float X = 0.f;
    float Y = 0.f;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

} // namespace Game
