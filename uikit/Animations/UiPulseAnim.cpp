/*
 * Pulses a rectangle's scale with a tween sequence, once or in a loop. Both ways go through Stop
 * and then Start, and the sequence's kill callback restores the scale and clears the handle that
 * tells whether a pulse runs.
 */
#include "uikit/Animations/UiPulseAnim.h"

#include "engine/Scene/Scene.h"
#include "engine/Tween/ObjectTweens.h"
#include "engine/Ui/RectTransform.h"
#include "uikit/Animations/QuietKill.h"

namespace KestroUiKit::Animations {

UiPulseAnim::UiPulseAnim(const UiPulseAnim& other)
    : _pulseDuration(other._pulseDuration), _pulseScale(other._pulseScale),
      _pulseInterval(other._pulseInterval), _scene(other._scene), _pulseRt(other._pulseRt) {}

// The kill callback captures `this`, so it is dropped here; the scale is therefore not restored on
// destruction.
UiPulseAnim::~UiPulseAnim() {
    QuietKill(_tween);
}

void UiPulseAnim::Setup(const Engine::RectTransform& pulseRt, float duration, float scale, float interval) {
    _scene = &pulseRt.GetScene();
    _pulseRt = pulseRt.Handle();
    _pulseDuration = duration;
    _pulseScale = scale;
    _pulseInterval = interval;
}

void UiPulseAnim::PlayOnce() {
    // The old callback must run before `_tween` is replaced, or it would later clear the new
    // sequence.
    Stop();
    Start(false);
}

void UiPulseAnim::Begin() {
    // A running single pulse does not count: it is replaced by the loop.
    if (_tween.IsActive() && _isLooping) return;
    Stop();
    Start(true);
}

void UiPulseAnim::Stop() {
    _tween.Kill(false);
}

void UiPulseAnim::Start(bool isLooping) {
    if (!_scene || !_scene->Exists(_pulseRt)) return;
    Engine::Scene& scene = *_scene;
    // A duration of 0.4 s gives 0.2 s to reach the scale and 0.2 s back; a loop adds its interval
    // after that.
    const float half = _pulseDuration / 2;
    _isLooping = isLooping;
    _tween = scene.Tweens().NewSequence();
    _tween.Append(Engine::ObjectTweens::Scale(scene, _pulseRt, {_pulseScale, _pulseScale, _pulseScale}, half))
        .Append(Engine::ObjectTweens::Scale(scene, _pulseRt, {1, 1, 1}, half));
    if (isLooping) {
        _tween.AppendInterval(_pulseInterval);
        _tween.SetLoops(-1);
    }
    _tween.SetLink(scene, _pulseRt);
    // Ended, stopped or replaced: back to the rest scale.
    _tween.OnKill([this] {
        if (Engine::SceneObject* o = _scene->Get(_pulseRt)) o->SetLocalScale({1, 1, 1});
        _tween = {};
    });
}

} // namespace KestroUiKit::Animations
