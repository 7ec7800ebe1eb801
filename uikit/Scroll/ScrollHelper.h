#pragma once

#include "engine/Math/Rect.h"
#include "engine/Math/Vec2.h"

#include <stdexcept>

namespace KestroUiKit::Scroll {

class ScrollHelper {
public:
    // Each coordinate into the rectangle's range on that axis; an inverted range throws.
    static Engine::Vec2 Clamp(const Engine::Rect& r, Engine::Vec2 p) {
        return {ClampInto(p.x, r.x, r.x + r.width), ClampInto(p.y, r.y, r.y + r.height)};
    }
    // Whether every bit of `value` is set in `flags`.
    static bool Contains(int flags, int value) { return (flags & value) == value; }

    // std::clamp with an inverted range is undefined; here it is an error, as the kit expects.
    static float ClampInto(float v, float min, float max) {
        if (min > max) throw std::invalid_argument("clamp: the minimum is greater than the maximum");
        return v < min ? min : (v > max ? max : v);
    }
};

} // namespace KestroUiKit::Scroll
