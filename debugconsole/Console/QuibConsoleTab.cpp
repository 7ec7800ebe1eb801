/*
 * Places action buttons in a grid and binds their hot keys. Both AddAction overloads end in
 * AddButton, which instantiates the button template under the holder and works out its cell from a
 * running count; the overload with a key then registers the same action with the hot keys handler.
 * Init has to come first, since the cell size and the handler are read as each button is added.
 */
#include "debugconsole/Console/QuibConsoleTab.h"

#include "debugconsole/Console/QuibConsoleActionButton.h"
#include "debugconsole/Console/QuibConsoleHotKeysHandler.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/RectTransform.h"

#include <algorithm>
#include <optional>

namespace QuibDebugConsole::Console {

void QuibConsoleTab::Init(Engine::ObjectHandle hotKeysHandler, Engine::Vec2 actionButtonSize) {
    _hotKeysHandler = hotKeysHandler;
    _cellSize = actionButtonSize;
}

void QuibConsoleTab::Remap(const Engine::ObjectRemap& remap) {
    _prefabActionButton = remap(_prefabActionButton);
    _actionsButtonsHolder = remap(_actionsButtonsHolder);
    _hotKeysHandler = remap(_hotKeysHandler);
}

QuibConsoleTab& QuibConsoleTab::AddAction(const std::string& buttonName, SDL_Keycode hotKey,
                                          std::function<void()> action) {
    // The button takes a copy of the action, because the original is moved into the handler below.
    AddButton(buttonName, &hotKey, action);
    if (auto* o = GetScene().Get(_hotKeysHandler))
        if (auto* keys = o->GetComponent<QuibConsoleHotKeysHandler>())
            keys->RegisterHotKey(hotKey, std::move(action));
    return *this;
}

QuibConsoleTab& QuibConsoleTab::AddAction(const std::string& buttonName, std::function<void()> action) {
    AddButton(buttonName, nullptr, std::move(action));
    return *this;
}

void QuibConsoleTab::AddButton(const std::string& buttonName, const SDL_Keycode* hotKey,
                               std::function<void()> action) {
    Engine::Scene& scene = GetScene();
    const Engine::ObjectHandle h = scene.Instantiate(_prefabActionButton, _actionsButtonsHolder);
    Engine::SceneObject& o = *scene.Get(h);
    // A grid filled row by row from the top left.
    if (auto* rt = o.GetComponent<Engine::RectTransform>()) {
        const Engine::SceneObject* holder = scene.Get(_actionsButtonsHolder);
        const float width = holder ? Engine::RectTransform::RectOf(*holder).width : _cellSize.x;
        // At least one column, or the next line would divide by zero. A width of 1060 with cells
        // 200 wide gives 1070 / 210, cut to 5.
        const int columns = std::max(1, static_cast<int>((width + SPACING) / (_cellSize.x + SPACING)));
        const int col = _buttons % columns, row = _buttons / columns;
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetPivot({0, 1});
        rt->SetSizeDelta(_cellSize);
        // Rows go down, hence the minus. With 5 columns and 200 by 100 cells, the sixth button has
        // column 0 and row 1 and lands at (10, -120).
        rt->SetAnchoredPosition({SPACING + static_cast<float>(col) * (_cellSize.x + SPACING),
                                 -(SPACING + static_cast<float>(row) * (_cellSize.y + SPACING))});
    }
    ++_buttons;
    if (auto* button = o.GetComponent<QuibConsoleActionButton>())
        button->Set(buttonName, hotKey ? std::optional<SDL_Keycode>(*hotKey) : std::nullopt,
                    std::move(action));
}

} // namespace QuibDebugConsole::Console
