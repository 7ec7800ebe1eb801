/*
 * Turns the object tree built by QuibConsoleLayout into a working console. Parts are kept as
 * handles and looked up when needed, and Init and AddTab throw if a part they require is absent.
 * Init hands the settings to the tabs holder and the logs tab, connects the open button and
 * finally shows the console, which Awake keeps hidden until then.
 */
#include "debugconsole/Console/QuibConsole.h"

#include "debugconsole/Console/QuibConsoleLayout.h"
#include "debugconsole/Console/QuibConsoleTabLogs.h"
#include "debugconsole/Console/QuibConsoleTabsHolder.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"

#include <map>
#include <stdexcept>

namespace QuibDebugConsole::Console {

namespace {

// Covers both a handle that finds no object and an object without the component; either ends in
// std::logic_error, for example "the debug console has no tabs holder".
template <class T> T& Need(Engine::Scene& scene, Engine::ObjectHandle h, const char* what) {
    Engine::SceneObject* o = scene.Get(h);
    T* c = o ? o->GetComponent<T>() : nullptr;
    if (!c) throw std::logic_error(std::string("the debug console has no ") + what);
    return *c;
}

} // namespace

QuibConsole& QuibConsole::Create(Engine::Scene& scene) {
    return QuibConsoleLayout::Build(scene);
}

void QuibConsole::Awake() {
    if (!_isInited) Object().SetActive(false);
}

// Every handle field has to be listed here; one left out would keep referring to the object it
// named before the remap.
void QuibConsole::Remap(const Engine::ObjectRemap& remap) {
    _tabsHolder = remap(_tabsHolder);
    _tabLogs = remap(_tabLogs);
    _windowImage = remap(_windowImage);
    _openButton = remap(_openButton);
    _hotKeysHandler = remap(_hotKeysHandler);
}

void QuibConsole::Init() {
    Engine::Scene& scene = GetScene();
    auto& tabs = Need<QuibConsoleTabsHolder>(scene, _tabsHolder, "tabs holder");
    // The holder gets its hot key handler and button size before the first tab is added.
    tabs.Init(_hotKeysHandler, _actionButtonSize);
    Need<QuibConsoleTabLogs>(scene, _tabLogs, "logs tab")
        .Init(_logsFontSize, {{Quib::ELogType::Verbose, _colorVerbose},
                              {Quib::ELogType::Info, _colorInfo},
                              {Quib::ELogType::Warning, _colorWarning},
                              {Quib::ELogType::Error, _colorError}});
    tabs.AddTab(LOGS_TAB_NAME, _tabLogs);
    auto& open = Need<Engine::Button>(scene, _openButton, "open button");
    // Calling Init again must not stack a second toggle, as two toggles in one click would cancel
    // out.
    open.RemoveAllListeners();
    open.AddListener([this] {
        // The window is looked up on each click, so a click does nothing once it is gone.
        if (auto* window = GetScene().Get(_windowImage)) window->SetActive(!window->ActiveSelf());
    });
    Need<Engine::Image>(scene, _windowImage, "window image").SetColor(_windowColor);
    // Set before the activation below: if Awake runs as part of it, a false flag would hide the
    // console again.
    _isInited = true;
    Object().SetActive(true);
}

QuibConsoleTab& QuibConsole::AddTab(const std::string& tabName) {
    return Need<QuibConsoleTabsHolder>(GetScene(), _tabsHolder, "tabs holder").AddTab(tabName);
}

} // namespace QuibDebugConsole::Console
