#include "engine/Math/Affine2.h"

#include <cmath>
#include <numbers>

namespace Engine {

Affine2 Affine2::Trs(Vec2 t, float degrees, Vec2 s) {
    // Most objects are not rotated: the same numbers as below (cos 0 is 1, sin +0 is +0), no trigonometry.
    if (degrees == 0.f && !std::signbit(degrees)) return {s.x, 0.f * s.x, -0.f * s.y, s.y, t.x, t.y};
    const float r = degrees * (std::numbers::pi_v<float> / 180.0f);
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

bool Affine2::TryInvertPoint(Vec2 p, Vec2& out) const {
    const float det = Determinant();
    if (std::fabs(det) < 1e-12f) return false;
    const float x = p.x - tx;
    const float y = p.y - ty;
    out = {(d * x - c * y) / det, (-b * x + a * y) / det};
    return true;
}

} // namespace Engine
