/*
 * Converts hex text to float colours and float channels back to bytes, rounding to the nearest
 * step.
 */
#include "engine/Render/Color.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::uint8_t ToByte(float v) {
    // Clamping first keeps the result within a byte; 0.5 gives 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

} // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts opaque, so six digits leave it at 255.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    // The length is 6 or 8 here, so i + 1 stays in range. "#FF8000" gives 255, 128, 0, 255.
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]);
        const int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Rgba8(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::uint8_t Color::R8() const {
    return ToByte(r);
}
std::uint8_t Color::G8() const {
    return ToByte(g);
}
std::uint8_t Color::B8() const {
    return ToByte(b);
}
std::uint8_t Color::A8() const {
    return ToByte(a);
}

} // namespace Engine
