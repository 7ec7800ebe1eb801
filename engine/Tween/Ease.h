#pragma once

namespace Engine {

enum class EEase {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Easing curves over t in [0, 1]; the back eases take an overshoot (1.70158 by default).
class Ease {
public:
    static constexpr float DefaultOvershoot = 1.70158f;
    static float Evaluate(EEase ease, float t, float overshoot = DefaultOvershoot);
};

} // namespace Engine
