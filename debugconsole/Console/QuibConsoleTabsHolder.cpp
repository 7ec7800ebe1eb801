/*
 * Builds the console's tabs and switches between them. AddTab by name instantiates a tab,
 * registers it through the other overload, which also makes its button, and then hands it the hot
 * keys handler and button size from Init; Init therefore has to run before it. A press on a tab
 * button ends in SwitchTab, which walks the registered handles.
 */
#include "debugconsole/Console/QuibConsoleTabsHolder.h"

#include "debugconsole/Console/QuibConsoleTab.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/RichText.h"

#include <stdexcept>

namespace QuibDebugConsole::Console {

void QuibConsoleTabsHolder::Init(Engine::ObjectHandle hotKeysHandler, Engine::Vec2 actionButtonSize) {
    _hotKeysHandler = hotKeysHandler;
    _actionButtonSize = actionButtonSize;
}

void QuibConsoleTabsHolder::Remap(const Engine::ObjectRemap& remap) {
    _prefabTabButton = remap(_prefabTabButton);
    _tabsButtonsHolder = remap(_tabsButtonsHolder);
    _prefabTab = remap(_prefabTab);
    _tabsHolder = remap(_tabsHolder);
    _hotKeysHandler = remap(_hotKeysHandler);
    // SwitchTab compares these handles, so they are remapped along with the fields.
    for (auto& t : _tabs)
        t = remap(t);
}

QuibConsoleTab& QuibConsoleTabsHolder::AddTab(const std::string& tabName) {
    Engine::Scene& scene = GetScene();
    const Engine::ObjectHandle h = scene.Instantiate(_prefabTab, _tabsHolder);
    Engine::SceneObject& o = *scene.Get(h);
    o.SetName(QuibConsoleTab::NAME_PREFIX + tabName);
    AddTab(tabName, h);
    auto* tab = o.GetComponent<QuibConsoleTab>();
    if (!tab) throw std::logic_error("the console's tab template has no QuibConsoleTab");
    tab->Init(_hotKeysHandler, _actionButtonSize);
    return *tab;
}

void QuibConsoleTabsHolder::AddTab(const std::string& tabName, Engine::ObjectHandle tab) {
    Engine::Scene& scene = GetScene();
    _tabs.push_back(tab);
    const Engine::ObjectHandle h = scene.Instantiate(_prefabTabButton, _tabsButtonsHolder);
    Engine::SceneObject& o = *scene.Get(h);
    o.SetName(BUTTON_NAME_PREFIX + tabName);
    o.SetActive(true);
    if (auto* rt = o.GetComponent<Engine::RectTransform>()) {
        rt->SetAnchors({0, 0.5f}, {0, 0.5f});
        rt->SetPivot({0, 0.5f});
        // The tab is already in the list, so the first button gets index 0. The third sits at 10 +
        // 2 * 210 = 430.
        rt->SetAnchoredPosition(
            {SPACING + static_cast<float>(_tabs.size() - 1) * (TAB_BUTTON_WIDTH + SPACING), 0});
    }
    // The first label found takes the name, escaped so that markup in it shows as text.
    std::vector<Engine::Label*> labels;
    scene.FindIn(h, labels, true);
    if (!labels.empty()) labels.front()->SetText(Engine::RichText::Escape(tabName));
    if (auto* button = o.GetComponent<Engine::Button>()) {
        button->RemoveAllListeners();
        button->AddListener([this, tab] { SwitchTab(tab); });
    }
}

void QuibConsoleTabsHolder::SwitchTab(Engine::ObjectHandle tab) {
    // A handle that was never registered matches nothing and hides them all.
    for (Engine::ObjectHandle t : _tabs)
        if (auto* o = GetScene().Get(t)) o->SetActive(t == tab);
}

} // namespace QuibDebugConsole::Console
