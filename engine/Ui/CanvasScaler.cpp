/*
 * Computes the canvas scale from the window and reference sizes, giving 1 when any side is not
 * positive.
 */
#include "engine/Ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float CanvasScaler::ScaleFactorFor(float w, float h) const {
    if (w <= 0 || h <= 0 || _reference.x <= 0 || _reference.y <= 0) return 1;
    if (_expand) return std::min(w / _reference.x, h / _reference.y);
    const float m = std::clamp(_match, 0.0f, 1.0f);
    const float lw = std::log2(w / _reference.x);
    const float lh = std::log2(h / _reference.y);
    // Twice the reference width at equal height, matched at 0.5, gives 2^0.5, about 1.41.
    return std::pow(2.0f, lw + (lh - lw) * m);
}

} // namespace Engine
