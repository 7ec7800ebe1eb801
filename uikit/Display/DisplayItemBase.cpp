/*
 * Turns an aspect ratio into a blend weight, holding it at the nearer reference shape when it lies
 * outside the two.
 */
#include "uikit/Display/DisplayItemBase.h"

#include <algorithm>

namespace KestroUiKit::Display {

float DisplayItemBase::GetRatioT(float ratio, float screenHeightA, float screenHeightB) {
    const float a = REFERENCE_WIDTH / screenHeightA;
    const float b = REFERENCE_WIDTH / screenHeightB;
    const float lo = std::min(a, b);
    const float hi = std::max(a, b);
    if (!(hi > lo)) return 0;
    const float u = (std::clamp(ratio, lo, hi) - lo) / (hi - lo);
    // u counts from the narrower shape. With the default heights A is 0.5625 and B 0.45, so a
    // ratio of 0.534375 has u 0.75 and returns 0.25.
    return a > b ? 1 - u : u;
}

float DisplayItemBase::Lerp(float a, float b, float t) {
    return a + std::clamp(t, 0.f, 1.f) * (b - a);
}

} // namespace KestroUiKit::Display
