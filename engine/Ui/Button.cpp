/*
 * Turns pointer events into a pressed flag, a tint and listener calls; each handler that changes
 * the flag calls ApplyTint so the graphic follows.
 */
#include "engine/Ui/Button.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Ui/Graphic.h"

namespace Engine {

void Button::Click() {
    // A listener may change the list; call the ones there were.
    const std::vector<std::function<void()>> now = _listeners;
    for (const auto& cb : now)
        if (cb) cb();
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!_interactable) return;
    _pressed = true;
    ApplyTint();
}

void Button::OnPointerUp(const PointerEventData&) {
    // Cleared even if the button stopped being interactable during the press, so it does not stay
    // dark.
    _pressed = false;
    ApplyTint();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (_interactable && IsLive()) Click();
}

void Button::OnDisable() {
    // A button disabled in mid-press comes back unpressed.
    _pressed = false;
    ApplyTint();
}

void Button::ApplyTint() {
    Graphic* g = Object().GetComponent<Graphic>();
    if (!g) return;
    const bool dark = _transition == ETransition::ColorTint && _pressed;
    g->SetTintMultiplier(dark ? Color{0.78f, 0.78f, 0.78f, 1} : Color::White());
}

} // namespace Engine
