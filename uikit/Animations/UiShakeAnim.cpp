/*
 * Rocks a rectangle from side to side in an endless tween loop with a rest after each round. Begin
 * leaves a running shake alone, and Stop kills it, which makes the callback straighten the
 * rectangle.
 */
#include "uikit/Animations/UiShakeAnim.h"

#include "engine/Scene/Scene.h"
#include "engine/Tween/ObjectTweens.h"
#include "engine/Ui/RectTransform.h"
#include "uikit/Animations/QuietKill.h"

namespace KestroUiKit::Animations {

UiShakeAnim::UiShakeAnim(const UiShakeAnim& other)
    : _shakeInterval(other._shakeInterval), _scene(other._scene), _shakeRt(other._shakeRt) {}

UiShakeAnim::~UiShakeAnim() {
    // Drops the callback that captures `this`, so destruction leaves the rotation as it is.
    QuietKill(_tween);
}

void UiShakeAnim::Setup(const Engine::RectTransform& shakeRt, float interval) {
    _scene = &shakeRt.GetScene();
    _shakeRt = shakeRt.Handle();
    _shakeInterval = interval;
}

void UiShakeAnim::Begin() {
    if (_tween.IsActive() || !_scene || !_scene->Exists(_shakeRt)) return;
    Engine::Scene& scene = *_scene;
    auto rotate = [&](float degrees, float duration) {
        return Engine::ObjectTweens::Rotate(scene, _shakeRt, degrees, duration);
    };
    _tween = scene.Tweens().NewSequence();
    // The first and last turns cover half the swing in half the time, which keeps the average
    // speed even. A round lasts 5 * Step plus the interval.
    _tween.Append(rotate(Angle, Step / 2))
        .Append(rotate(-Angle, Step))
        .Append(rotate(Angle, Step))
        .Append(rotate(-Angle, Step))
        .Append(rotate(Angle, Step))
        .Append(rotate(0, Step / 2))
        .AppendInterval(_shakeInterval);
    _tween.SetLoops(-1);
    _tween.SetLink(scene, _shakeRt);
    _tween.OnKill([this] {
        // Stop can come in mid-swing, so the angle is reset here, if the object still exists.
        if (Engine::SceneObject* o = _scene->Get(_shakeRt)) o->SetLocalRotation(0);
        _tween = {};
    });
}

void UiShakeAnim::Stop() {
    _tween.Kill(false);
}

} // namespace KestroUiKit::Animations
