#pragma once
#include "engine/Scene/Component.h"

#include <SDL_keycode.h>
#include <functional>
#include <vector>

namespace QuibDebugConsole::Console {

// Calls the action bound to a key in the frame the key goes down, while its object is active.
class QuibConsoleHotKeysHandler final : public Engine::ComponentOf<QuibConsoleHotKeysHandler> {
public:
    // Throws std::invalid_argument "hot key {name} already exists" for a key bound before.
    void RegisterHotKey(SDL_Keycode key, std::function<void()> action);
    std::size_t Count() const { return _hotKeys.size(); }

protected:
    void Update() override;

private:
    struct HotKey {
        SDL_Keycode Key;
        std::function<void()> Action;
    };
    // In registration order; a handful of keys, so a list beats a map.
    std::vector<HotKey> _hotKeys;
};

} // namespace QuibDebugConsole::Console
