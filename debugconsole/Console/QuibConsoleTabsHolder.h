#pragma once
#include "engine/Math/Vec2.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/ObjectHandle.h"

#include <span>
#include <string>
#include <vector>

namespace QuibDebugConsole::Console {

class QuibConsoleTab;

// The row of tab buttons and the tabs they switch between; one tab is shown at a time.
class QuibConsoleTabsHolder final : public Engine::ComponentOf<QuibConsoleTabsHolder> {
public:
    static constexpr const char* BUTTON_NAME_PREFIX = "quib_console_tab_button_";
    static constexpr float TAB_BUTTON_WIDTH = 200;
    static constexpr float SPACING = 10;

    void Init(Engine::ObjectHandle hotKeysHandler, Engine::Vec2 actionButtonSize);
    // A new action tab from the template, with its tab button; it keeps the template's visibility
    // until a tab button is pressed.
    QuibConsoleTab& AddTab(const std::string& tabName);
    // Registers an existing tab object (the logs tab) and makes its button.
    void AddTab(const std::string& tabName, Engine::ObjectHandle tab);
    void SwitchTab(Engine::ObjectHandle tab);
    std::span<const Engine::ObjectHandle> Tabs() const { return _tabs; }

    Engine::ObjectHandle _prefabTabButton;
    Engine::ObjectHandle _tabsButtonsHolder;
    Engine::ObjectHandle _prefabTab;
    Engine::ObjectHandle _tabsHolder;

protected:
    void Remap(const Engine::ObjectRemap& remap) override;

private:
    Engine::ObjectHandle _hotKeysHandler;
    Engine::Vec2 _actionButtonSize{200, 100};
    std::vector<Engine::ObjectHandle> _tabs;
};

} // namespace QuibDebugConsole::Console
