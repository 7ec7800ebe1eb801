#pragma once

namespace Engine {
class Scene;
}

namespace QuibDebugConsole::Console {

class QuibConsole;

// The console's scene: a canvas above everything with the open button in the top right corner, the
// window (hidden at start) with its tab buttons' row, the logs tab and the templates of tab buttons,
// action tabs and action buttons.
class QuibConsoleLayout {
public:
    static constexpr int SORTING_ORDER = 30000;
    static QuibConsole& Build(Engine::Scene& scene);
};

} // namespace QuibDebugConsole::Console
