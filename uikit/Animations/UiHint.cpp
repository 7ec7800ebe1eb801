/*
 * Shows a text label for a while by running one fade sequence over its alpha. Launch sets the
 * text, builds the sequence if there is none and restarts it; completion or Hide then deactivates
 * the label's object. Launch does nothing when the label is gone.
 */
#include "uikit/Animations/UiHint.h"

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "uikit/Animations/QuietKill.h"

namespace KestroUiKit::Animations {

UiHint::~UiHint() {
    QuietKill(_fadeTween);
}

void UiHint::OnDestroy() {
    QuietKill(_fadeTween);
}

void UiHint::Init() {
    Object().SetActive(false);
}

Engine::Label* UiHint::Label() const {
    return _text.Get(GetScene());
}

void UiHint::SetLabelShown(bool shown) const {
    if (Engine::SceneObject* o = GetScene().Get(_text.Object())) o->SetActive(shown);
}

void UiHint::Launch(std::string newText) {
    Engine::Label* label = Label();
    if (!label) return;
    // Cleared before the object is shown, so the new text does not appear at the old alpha.
    label->SetAlpha(0);
    label->SetText(std::move(newText));
    SetLabelShown(true);
    // Later launches reuse the sequence, so it keeps the duration and label it was built with.
    if (!_fadeTween.IsActive()) {
        // The callbacks reach the label through its handle: they never touch a label that is gone.
        Engine::Scene& scene = GetScene();
        const Engine::ComponentRef<Engine::Label> text = _text;
        auto get = [&scene, text] {
            const Engine::Label* l = text.Get(scene);
            return l ? l->Alpha() : 0.0f;
        };
        auto set = [&scene, text](float a) {
            if (Engine::Label* l = text.Get(scene)) l->SetAlpha(a);
        };
        _fadeTween = scene.Tweens().NewSequence();
        // With a duration of 2 s the whole run takes 5/12 + 2 + 5/12, about 2.83 s.
        _fadeTween.Append(scene.Tweens().To<float>(get, set, 1, FadeDuration))
            .AppendInterval(_duration)
            .Append(scene.Tweens().To<float>(get, set, 0, FadeDuration));
        _fadeTween.SetAutoKill(false);
        _fadeTween.OnComplete([&scene, text] {
            if (Engine::SceneObject* o = scene.Get(text.Object())) o->SetActive(false);
        });
        _fadeTween.Pause();
    }
    _fadeTween.Restart();
}

void UiHint::Hide() {
    _fadeTween.Complete(false);
    SetLabelShown(false);
}

} // namespace KestroUiKit::Animations
