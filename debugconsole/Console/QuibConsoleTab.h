#pragma once
#include "engine/Math/Vec2.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/ObjectHandle.h"

#include <SDL_keycode.h>
#include <functional>
#include <string>

namespace QuibDebugConsole::Console {

class QuibConsoleHotKeysHandler;

// An action tab: a grid of buttons, each optionally bound to a hot key.
class QuibConsoleTab final : public Engine::ComponentOf<QuibConsoleTab> {
public:
    static constexpr const char* NAME_PREFIX = "quib_console_tab_";
    static constexpr float SPACING = 10;

    // The grid's cells take the button size.
    void Init(Engine::ObjectHandle hotKeysHandler, Engine::Vec2 actionButtonSize);
    // Both return this tab, so calls chain. A key bound before throws after the button is in place.
    QuibConsoleTab& AddAction(const std::string& buttonName, SDL_Keycode hotKey,
                              std::function<void()> action);
    QuibConsoleTab& AddAction(const std::string& buttonName, std::function<void()> action);

    Engine::ObjectHandle _prefabActionButton;
    Engine::ObjectHandle _actionsButtonsHolder;

protected:
    void Remap(const Engine::ObjectRemap& remap) override;

private:
    void AddButton(const std::string& buttonName, const SDL_Keycode* hotKey, std::function<void()> action);

    Engine::ObjectHandle _hotKeysHandler;
    Engine::Vec2 _cellSize{200, 100};
    int _buttons = 0;
};

} // namespace QuibDebugConsole::Console
