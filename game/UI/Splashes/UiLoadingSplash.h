#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/ObjectHandle.h"
#include "engine/Tasks/Task.h"
#include "engine/Tasks/TaskOwner.h"

#include <string>

namespace Game::UI::Splashes {

// Covers the scene while the game starts and shows the start-up's progress as a whole percentage.
// Shows and hides are counted: it goes only when every show has been matched by a hide.
class UiLoadingSplash final : public Engine::ComponentOf<UiLoadingSplash> {
public:
    UiLoadingSplash() = default;
    // A copy takes the scene reference and the count, not the running hides.
    UiLoadingSplash(const UiLoadingSplash& other)
        : Engine::ComponentOf<UiLoadingSplash>(other), _infoText(other._infoText),
          _showCounter(other._showCounter) {}

    void Show();
    void Hide();
    // 0..1 shown as "25%".
    void SetProgress(float progress);
    // Hides after `delay` seconds of real time: a stopped game clock (the error panel) must not keep
    // the splash over the game for ever.
    Engine::Task<> CrDelayedHide(float delay);
    void StartDelayedHide(float delay) { _tasks.Own(CrDelayedHide(delay)); }

    int ShowCounter() const { return _showCounter; }
    // The "P0" text of a progress: a whole percentage, rounded half away from zero.
    static std::string ProgressText(float progress);

    Engine::ObjectHandle _infoText;

protected:
    void Remap(const Engine::ObjectRemap& remap) override { _infoText = remap(_infoText); }

private:
    int _showCounter = 0;
    Engine::TaskOwner _tasks;
};

} // namespace Game::UI::Splashes
