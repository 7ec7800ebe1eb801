/*
 * Keeps the splash active by counting shows against hides, and writes progress to its label.
 */
#include "game/UI/Splashes/UiLoadingSplash.h"

#include "engine/Scene/Scene.h"
#include "engine/Tasks/Waits.h"
#include "engine/Ui/Label.h"

#include <cmath>

namespace Game::UI::Splashes {

void UiLoadingSplash::Show() {
    ++_showCounter;
    Object().SetActive(true);
}

void UiLoadingSplash::Hide() {
    if (--_showCounter <= 0) {
        // A surplus hide is forgotten, so the next Show counts as 1 again.
        _showCounter = 0;
        Object().SetActive(false);
    }
}

std::string UiLoadingSplash::ProgressText(float progress) {
    // Rounding NaN or infinity has no meaningful result, so they show as "0%"; 0.256 gives "26%".
    if (!std::isfinite(progress)) progress = 0;
    return std::to_string(std::lround(static_cast<double>(progress) * 100)) + "%";
}

void UiLoadingSplash::SetProgress(float progress) {
    if (auto* o = GetScene().Get(_infoText))
        if (auto* label = o->GetComponent<Engine::Label>()) label->SetText(ProgressText(progress));
}

Engine::Task<> UiLoadingSplash::CrDelayedHide(float delay) {
    co_await Engine::DelayUnscaled(delay);
    Hide();
}

} // namespace Game::UI::Splashes
