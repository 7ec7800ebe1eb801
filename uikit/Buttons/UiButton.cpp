/*
 * Raises the press or release event ahead of the engine button's own handling, and only while
 * interactable; a new click action first clears the listeners, so actions never stack.
 */
#include "uikit/Buttons/UiButton.h"

namespace KestroUiKit::Buttons {

UiButton::UiButton() {
    SetTransition(Engine::ETransition::None);
}

void UiButton::UpdateOnClick(std::function<void()> cb) {
    RemoveAllListeners();
    if (cb) AddListener(std::move(cb));
}

void UiButton::OnPointerDown(const Engine::PointerEventData& e) {
    if (Interactable()) EvPointerDown.Invoke();
    Button::OnPointerDown(e);
}

void UiButton::OnPointerUp(const Engine::PointerEventData& e) {
    if (Interactable()) EvPointerUp.Invoke();
    Button::OnPointerUp(e);
}

} // namespace KestroUiKit::Buttons
