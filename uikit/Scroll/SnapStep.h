#pragma once

#include "uikit/Scroll/UiScrollView.h"

#include <cmath>

namespace KestroUiKit::Scroll::Detail {

// To the nearest whole number, halves to even; a value that is no count (no snap grid, a division by
// zero) is 0 rather than an undefined conversion.
inline int RoundHalfEven(float v) {
    const float r = std::nearbyint(v);
    if (!std::isfinite(r) || std::fabs(r) > 1e9f) return 0;
    return static_cast<int>(r);
}

// The snap step the content stands on, counted in scroll direction.
inline int SnapStepOf(const UiScrollView& view) {
    const float x = view.IsPosNegative() ? -view.ContentPos().x : view.ContentPos().x;
    return RoundHalfEven(x / view.SnapSize().x);
}

} // namespace KestroUiKit::Scroll::Detail
