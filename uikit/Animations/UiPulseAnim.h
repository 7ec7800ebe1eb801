#pragma once

#include "engine/Scene/ObjectHandle.h"
#include "engine/Tween/Sequence.h"

namespace Engine {
class RectTransform;
class Scene;
} // namespace Engine

namespace KestroUiKit::Animations {

// A scale pulse of one rectangle, kept inside the component that uses it. Whenever the pulse ends or
// is stopped the scale is back at 1.
class UiPulseAnim {
public:
    UiPulseAnim() = default;
    // A copy takes the settings, not the running pulse.
    UiPulseAnim(const UiPulseAnim& other);
    UiPulseAnim& operator=(const UiPulseAnim&) = delete;
    ~UiPulseAnim();

    void Setup(const Engine::RectTransform& pulseRt, float duration, float scale, float interval);

    // One pulse, replacing whatever runs.
    void PlayOnce();
    // Pulses without end; a loop already running is kept.
    void Begin();
    void Stop();
    bool IsRunning() const { return _tween.IsActive(); }

private:
    void Start(bool isLooping);

    float _pulseDuration = 0;
    float _pulseScale = 1;
    float _pulseInterval = 0;
    Engine::Scene* _scene = nullptr;
    Engine::ObjectHandle _pulseRt;
    Engine::Sequence _tween;
    bool _isLooping = false;
};

} // namespace KestroUiKit::Animations
