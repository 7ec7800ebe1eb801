#pragma once
#include "engine/Math/Vec2.h"
#include "engine/Render/Color.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/ObjectHandle.h"

#include <string>

namespace Engine {
class Scene;
}

namespace QuibDebugConsole::Console {

class QuibConsoleTab;

// The in-game debug overlay of test builds: an open button, and a window with a row of tab buttons,
// the "Logs" tab and any action tabs the application adds. Hidden until Init.
class QuibConsole final : public Engine::ComponentOf<QuibConsole> {
public:
    static constexpr const char* LOGS_TAB_NAME = "Logs";

    // Settings, with the defaults of a new console.
    float _logsFontSize = 25;
    Engine::Color _colorVerbose{0.8f, 0.8f, 0.8f, 1};
    Engine::Color _colorInfo{1, 1, 1, 1};
    Engine::Color _colorWarning{1, 1, 0.3f, 1};
    Engine::Color _colorError{1, 0.3f, 0.3f, 1};
    Engine::Vec2 _actionButtonSize{200, 100};
    Engine::Color _windowColor{0, 0, 0, 0.8f};

    // Scene references.
    Engine::ObjectHandle _tabsHolder;
    Engine::ObjectHandle _tabLogs;
    Engine::ObjectHandle _windowImage;
    Engine::ObjectHandle _openButton;
    Engine::ObjectHandle _hotKeysHandler;

    // Builds the console's objects on the scene (hidden until Init) and returns it.
    static QuibConsole& Create(Engine::Scene& scene);

    void Init();
    QuibConsoleTab& AddTab(const std::string& tabName);
    bool IsInited() const { return _isInited; }

protected:
    void Awake() override;
    void Remap(const Engine::ObjectRemap& remap) override;

private:
    bool _isInited = false;
};

} // namespace QuibDebugConsole::Console
