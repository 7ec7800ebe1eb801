/*
 * Eases a value by computing the fraction of the way covered, and works back from the step of a
 * first frame to the size of a whole motion.
 */
#include "uikit/Scroll/EaseHelper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace KestroUiKit::Scroll {
namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

} // namespace

float EaseHelper::OutExpo(float p, float start, float end) {
    return start + (end - start) * Clamp01(1 - std::pow(2.0f, -10 * p));
}

float EaseHelper::InOutSin(float p, float start, float end) {
    return start + (end - start) * Clamp01((std::sin((p - 0.5f) * std::numbers::pi_v<float>) + 1) / 2);
}

float EaseHelper::OutQuad(float p, float start, float end) {
    return start + (end - start) * Clamp01(1 - (1 - p) * (1 - p));
}

// Solves OutExpo for its distance. With duration 1 and deltaTime 0.1 the first frame covers 1 -
// 2^-1 = 0.5 of the way, so a first step of 5 gives 10. A deltaTime of 0 would divide by zero, so
// callers check it first.
float EaseHelper::GetOutExpoDistance(float duration, float deltaTime, float firstStep) {
    return firstStep / (1 - std::pow(2.0f, -10 * deltaTime / duration));
}

float EaseHelper::Spring(float power, float p, float basePos) {
    constexpr float pi = std::numbers::pi_v<float>;
    return basePos +
           (p < 0.5f ? power * std::sin(pi * p) : 0.5f * power * std::sin(2 * pi * p + 3 * pi / 2) + 0.5f);
}

float EaseHelper::GetSpringPower(float duration, float deltaTime, float firstStep) {
    return firstStep / std::sin(std::numbers::pi_v<float> * deltaTime / duration);
}

} // namespace KestroUiKit::Scroll
