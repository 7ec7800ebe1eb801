#pragma once

#include "engine/Scene/ObjectHandle.h"
#include "engine/Tween/Sequence.h"

namespace Engine {
class RectTransform;
class Scene;
} // namespace Engine

namespace KestroUiKit::Animations {

// A wiggle of one rectangle about the screen axis, repeated after a pause, kept inside the component
// that uses it. Whenever it ends or is stopped the rotation is back at none.
class UiShakeAnim {
public:
    static constexpr float Angle = 10;
    static constexpr float Step = 1.0f / 6.0f;

    UiShakeAnim() = default;
    // A copy takes the settings, not the running wiggle.
    UiShakeAnim(const UiShakeAnim& other);
    UiShakeAnim& operator=(const UiShakeAnim&) = delete;
    ~UiShakeAnim();

    void Setup(const Engine::RectTransform& shakeRt, float interval);

    // Starts it when none runs.
    void Begin();
    void Stop();
    bool IsRunning() const { return _tween.IsActive(); }

private:
    float _shakeInterval = 0;
    Engine::Scene* _scene = nullptr;
    Engine::ObjectHandle _shakeRt;
    Engine::Sequence _tween;
};

} // namespace KestroUiKit::Animations
