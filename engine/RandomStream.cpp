#include "engine/RandomStream.h"

#include <algorithm>

namespace Engine {

float RandomStream::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches 1.0.
    constexpr float Scale = 1.0f / 16777215.0f;
    return static_cast<float>(_gen() >> 8) * Scale;
}

float RandomStream::Range(float a, float b) {
    const float lo = std::min(a, b);
    const float hi = std::max(a, b);
    const float t = Value();
    // This form cannot overflow for far-apart ends and gives a and b exactly at 0 and 1;
    // the clamp keeps rounding from stepping past an end.
    return std::clamp((1.0f - t) * a + t * b, lo, hi);
}

int RandomStream::Range(int a, int b) {
    if (b <= a) return a;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Rejection keeps every value equally likely (span < 2^32, one 32-bit draw each).
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t r = _gen();
    while (r >= limit)
        r = _gen();
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(r % span));
}

} // namespace Engine
