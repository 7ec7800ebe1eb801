/*
 * Configures an action button in one call: object name, label, click action and, last, activation.
 * A missing label or button component is skipped without an error.
 */
#include "debugconsole/Console/QuibConsoleActionButton.h"

#include "engine/Input.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RichText.h"

namespace QuibDebugConsole::Console {

void QuibConsoleActionButton::Set(const std::string& buttonName, std::optional<SDL_Keycode> rawHotKey,
                                  std::function<void()> action) {
    Object().SetName(NAME_PREFIX + buttonName);
    std::string label = buttonName;
    // With a hot key the label gets a second line, so "Win" on F1 reads "Win" above "[F1]".
    if (rawHotKey) label += "\n[" + Engine::Input::KeyName(*rawHotKey) + "]";
    if (auto* text = GetScene().Get(_text))
        if (auto* l = text->GetComponent<Engine::Label>()) l->SetText(Engine::RichText::Escape(label));
    if (auto* button = Object().GetComponent<Engine::Button>()) {
        // Lets Set be called again without the earlier action still firing.
        button->RemoveAllListeners();
        button->AddListener([action = std::move(action)] {
            // Calling an empty std::function would throw, so a button without an action just does
            // nothing.
            if (action) action();
        });
    }
    Object().SetActive(true);
}

} // namespace QuibDebugConsole::Console
