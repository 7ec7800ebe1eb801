/*
 * Keeps a list of key bindings and checks it once per Update; as a key can be bound only once, a
 * key press runs at most one action.
 */
#include "debugconsole/Console/QuibConsoleHotKeysHandler.h"

#include "engine/Input.h"

#include <algorithm>
#include <stdexcept>

namespace QuibDebugConsole::Console {

void QuibConsoleHotKeysHandler::RegisterHotKey(SDL_Keycode key, std::function<void()> action) {
    if (std::any_of(_hotKeys.begin(), _hotKeys.end(), [key](const HotKey& h) { return h.Key == key; }))
        throw std::invalid_argument("hot key " + Engine::Input::KeyName(key) + " already exists");
    _hotKeys.push_back({key, std::move(action)});
}

void QuibConsoleHotKeysHandler::Update() {
    for (const HotKey& h : _hotKeys)
        if (Engine::Input::KeyDown(h.Key) && h.Action) h.Action();
}

} // namespace QuibDebugConsole::Console
