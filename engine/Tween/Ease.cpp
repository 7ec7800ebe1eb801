/*
 * Turns linear progress into eased progress with one formula per curve. Evaluate settles both ends
 * first, so the formulas need not be exact there. The bounce curves share OutBounce, and the back
 * curves may leave the range 0 to 1.
 */
#include "engine/Tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Four arcs of one parabola, each shifted to its own lowest point and raised so that neighbours
// meet at 1. For t = 0.5 the second arc applies: t becomes about -0.045 and the result about
// 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

} // namespace

float Ease::Evaluate(EEase ease, float t, float s) {
    // Needed by the exponential curves: InExpo's formula alone would give 2^-10, about 0.001, at t
    // = 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
    case EEase::Linear:
        return t;
    case EEase::InSine:
        return 1 - std::cos(t * Pi / 2);
    case EEase::OutSine:
        return std::sin(t * Pi / 2);
    case EEase::InOutSine:
        return -(std::cos(Pi * t) - 1) / 2;
    case EEase::InQuad:
        return t * t;
    case EEase::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case EEase::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case EEase::InCubic:
        return t * t * t;
    case EEase::OutCubic:
        return 1 - std::pow(1 - t, 3.0f);
    case EEase::InOutCubic:
        return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case EEase::InExpo:
        return std::pow(2.0f, 10 * t - 10);
    case EEase::OutExpo:
        return 1 - std::pow(2.0f, -10 * t);
    case EEase::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case EEase::InBack:
        // With the default overshoot, t = 0.5 gives about -0.088: the curve backs away before it
        // moves forward.
        return (s + 1) * t * t * t - s * t * t;
    case EEase::OutBack: {
        const float u = t - 1;
        return 1 + (s + 1) * u * u * u + s * u * u;
    }
    case EEase::InOutBack: {
        const float s2 = s * 1.525f;
        return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((s2 + 1) * 2 * t - s2)) / 2
                        : (std::pow(2 * t - 2, 2.0f) * ((s2 + 1) * (t * 2 - 2) + s2) + 2) / 2;
    }
    case EEase::InBounce:
        return 1 - OutBounce(1 - t);
    case EEase::OutBounce:
        return OutBounce(t);
    case EEase::InOutBounce:
        // Each half runs OutBounce over its full range at half height, so the two meet at 0.5.
        return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

} // namespace Engine
