/*
 * Plays a looping bob only when two independent flags agree: _isOn, set by Turn, and _isAvailable,
 * set by OnShow and OnHide. Both paths end in Apply, which builds the tween if none is active,
 * restarts or pauses it, and switches the object to match.
 */
#include "uikit/Indicator/UiIndicatorBase.h"

#include "engine/Random.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Ui/RectTransform.h"
#include "uikit/Animations/QuietKill.h"

namespace KestroUiKit::Indicator {

UiIndicatorBase::~UiIndicatorBase() {
    Animations::QuietKill(_tween);
}

void UiIndicatorBase::OnDestroy() {
    Animations::QuietKill(_tween);
}

void UiIndicatorBase::OnShow() {
    _isAvailable = true;
    Apply(_isOn);
}

void UiIndicatorBase::OnHide() {
    _isAvailable = false;
    // Leaves _isOn untouched, so the next OnShow brings back a marker that was on.
    Apply(false);
}

void UiIndicatorBase::Turn(bool isOn) {
    if (isOn == _isOn) return;
    _isOn = isOn;
    if (_isAvailable) Apply(isOn);
}

void UiIndicatorBase::Apply(bool isOn) {
    if (!_tween.IsActive()) _tween = BuildTween();
    if (isOn)
        _tween.Restart();
    else
        _tween.Pause();
    Object().SetActive(isOn);
}

Engine::Tween UiIndicatorBase::BuildTween() {
    Engine::Scene& scene = GetScene();
    const Engine::ObjectHandle self = Handle();
    auto rect = [&scene, self]() -> Engine::RectTransform* {
        const Engine::SceneObject* o = scene.Get(self);
        return o ? o->GetComponent<Engine::RectTransform>() : nullptr;
    };
    const Engine::RectTransform* rt = rect();
    // The resting height is read once, when the tween is built. Later loops return to it, so a
    // vertical move made afterwards is overwritten, while the horizontal position is kept.
    const float y0 = rt ? rt->AnchoredPosition().y : 0;
    auto get = [rect] {
        const Engine::RectTransform* r = rect();
        return r ? r->AnchoredPosition().y : 0.0f;
    };
    auto set = [rect](float y) {
        if (Engine::RectTransform* r = rect()) r->SetAnchoredPosition({r->AnchoredPosition().x, y});
    };
    Engine::Sequence seq = scene.Tweens().NewSequence();
    seq.Append(
           scene.Tweens().To<float>(get, set, y0 + BobHeight, BobDuration).SetEase(Engine::EEase::InOutBack))
        .Append(scene.Tweens().To<float>(get, set, y0, BobDuration).SetEase(Engine::EEase::OutBack))
        // Drawn once, from the presentation stream: markers drift apart without touching the battle's draws.
        .AppendInterval(Engine::Random::Presentation().Range(1.1f, 1.5f));
    // One loop lasts 0.4 up, 0.4 down and a pause of 1.1 to 1.5, so 1.9 to 2.3 in all.
    seq.SetLoops(-1);
    seq.SetAutoKill(false);
    return seq;
}

} // namespace KestroUiKit::Indicator
