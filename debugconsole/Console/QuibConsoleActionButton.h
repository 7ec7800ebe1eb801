#pragma once
#include "engine/Scene/Component.h"
#include "engine/Scene/ObjectHandle.h"

#include <SDL_keycode.h>
#include <functional>
#include <optional>
#include <string>

namespace QuibDebugConsole::Console {

// One button of an action tab: its object carries the button, a child the label.
class QuibConsoleActionButton final : public Engine::ComponentOf<QuibConsoleActionButton> {
public:
    static constexpr const char* NAME_PREFIX = "quib_console_action_";

    void Set(const std::string& buttonName, std::optional<SDL_Keycode> rawHotKey,
             std::function<void()> action);

    Engine::ObjectHandle _text;

protected:
    void Remap(const Engine::ObjectRemap& remap) override { _text = remap(_text); }
};

} // namespace QuibDebugConsole::Console
