#pragma once

namespace KestroUiKit::Scroll {

// The scroll view's own easing curves; p is a progress in [0, 1].
class EaseHelper {
public:
    // Stops 0.99902 of the way at p = 1, not at the end.
    static float OutExpo(float p, float start, float end);
    static float InOutSin(float p, float start, float end);
    static float OutQuad(float p, float start, float end);
    // The whole distance of an OutExpo motion over `duration` whose first frame moves by `firstStep`.
    static float GetOutExpoDistance(float duration, float deltaTime, float firstStep);
    static float Spring(float power, float p, float basePos);
    static float GetSpringPower(float duration, float deltaTime, float firstStep);
};

} // namespace KestroUiKit::Scroll
