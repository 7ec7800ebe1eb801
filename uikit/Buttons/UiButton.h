#pragma once

#include "engine/Ui/Button.h"
#include "uikit/Buttons/UiEvent.h"

#include <functional>

namespace KestroUiKit::Buttons {

// The kit's button: it never tints or swaps its picture by itself, reports presses and releases,
// and holds one click action at a time.
class UiButton : public Engine::ComponentOf<UiButton, Engine::Button> {
public:
    UiButton();

    UiEvent EvPointerDown;
    UiEvent EvPointerUp;

    // Replaces every click action added at run time by `cb` (none when empty).
    void UpdateOnClick(std::function<void()> cb);
    void SetupPressAnim() {}

    void OnPointerDown(const Engine::PointerEventData& e) override;
    void OnPointerUp(const Engine::PointerEventData& e) override;
};

} // namespace KestroUiKit::Buttons
