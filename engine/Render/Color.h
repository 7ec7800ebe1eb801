#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

// Linear RGBA in [0, 1]; adds and scales per channel so tweens can blend it.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Tint: channel by channel.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // "#RRGGBB" or "#RRGGBBAA" (the '#' optional); nothing for anything else.
    static std::optional<Color> FromHex(std::string_view hex);
    static constexpr Color Rgba8(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // Channels as bytes, clamped.
    std::uint8_t R8() const;
    std::uint8_t G8() const;
    std::uint8_t B8() const;
    std::uint8_t A8() const;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

} // namespace Engine
