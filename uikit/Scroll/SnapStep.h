#pragma once

#include "uikit/Scroll/UiScrollView.h"

#include <cmath>

namespace KestroUiKit::Scroll::Detail {

// The snap step the content stands on (halves to even), counted in scroll direction.
inline int SnapStepOf(const UiScrollView& view) {
    const float x = view.IsPosNegative() ? -view.ContentPos().x : view.ContentPos().x;
    return static_cast<int>(std::nearbyint(x / view.SnapSize().x));
}

inline int RoundHalfEven(float v) {
    return static_cast<int>(std::nearbyint(v));
}

} // namespace KestroUiKit::Scroll::Detail
