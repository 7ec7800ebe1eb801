/*
 * Builds the whole console in code: a root canvas with the open button and the hidden window, then
 * the tab strip and logs tab inside that window, then three templates for tab buttons, action
 * buttons and tabs. Small helpers create stretched areas, labels and buttons, and Build records
 * the resulting handles in the console, the tabs holder and the logs tab, which use them later. It
 * only lays things out; listeners and colours of the window are left to QuibConsole::Init.
 */
#include "debugconsole/Console/QuibConsoleLayout.h"

#include "debugconsole/Console/QuibConsole.h"
#include "debugconsole/Console/QuibConsoleActionButton.h"
#include "debugconsole/Console/QuibConsoleHotKeysHandler.h"
#include "debugconsole/Console/QuibConsoleTab.h"
#include "debugconsole/Console/QuibConsoleTabLogs.h"
#include "debugconsole/Console/QuibConsoleTabsHolder.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/GraphicRaycaster.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RectMask.h"
#include "engine/Ui/RectTransform.h"

#include <string>

namespace QuibDebugConsole::Console {
namespace {

// The strip height is used three times below: for the strip, for the top margin of the tabs area
// and, less 20, for the tab buttons.
constexpr float STRIP_HEIGHT = 90;
constexpr float SHARE_HEIGHT = 80;
const Engine::Color BUTTON_COLOR{0.25f, 0.28f, 0.35f, 0.95f};

// With equal anchors the size is the rectangle's own size; with anchors spread over the parent it
// is added to the parent's extent, so negative values shrink it.
Engine::RectTransform& Rect(Engine::SceneObject& o, Engine::Vec2 min, Engine::Vec2 max, Engine::Vec2 pos,
                            Engine::Vec2 size) {
    auto& rt = o.AddComponent<Engine::RectTransform>();
    rt.SetAnchors(min, max);
    rt.SetAnchoredPosition(pos);
    rt.SetSizeDelta(size);
    return rt;
}

// Fills the parent except for margins at the top and bottom. With top = 90 in a parent 1000 high,
// the height is 1000 - 90 = 910 and the centre moves down by 45, which leaves the whole gap at the
// top.
Engine::SceneObject& Stretched(Engine::Scene& scene, const std::string& name, Engine::ObjectHandle parent,
                               float top = 0, float bottom = 0) {
    Engine::SceneObject& o = *scene.Get(scene.Create(name, parent));
    Rect(o, {0, 0}, {1, 1}, {0, (bottom - top) / 2}, {0, -(top + bottom)});
    return o;
}

Engine::Label& Text(Engine::Scene& scene, Engine::ObjectHandle parent, float fontSize,
                    Engine::ETextAnchor align) {
    Engine::SceneObject& o = Stretched(scene, "text", parent);
    auto& label = o.AddComponent<Engine::Label>();
    label.SetFontSize(fontSize);
    label.SetAlignment(align);
    // The label covers its parent, so it must not catch the clicks meant for the button beneath
    // it.
    label.SetRaycastTarget(false);
    return label;
}

// A plain button with a centred label as its child.
Engine::SceneObject& MakeButton(Engine::Scene& scene, const std::string& name, Engine::ObjectHandle parent,
                                Engine::Vec2 size, const std::string& text) {
    // This reference is still used after Text has created another object, as are several in Build,
    // so scene objects must keep their address while others are created.
    Engine::SceneObject& o = *scene.Get(scene.Create(name, parent));
    Rect(o, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size);
    o.AddComponent<Engine::Image>().SetColor(BUTTON_COLOR);
    o.AddComponent<Engine::Button>();
    Text(scene, o.Handle(), 30, Engine::ETextAnchor::MiddleCenter).SetText(text);
    return o;
}

} // namespace

QuibConsole& QuibConsoleLayout::Build(Engine::Scene& scene) {
    Engine::SceneObject& root = *scene.Get(scene.Create("quib_console"));
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetSortingOrder(SORTING_ORDER);
    root.AddComponent<Engine::CanvasScaler>();
    root.AddComponent<Engine::GraphicRaycaster>();
    root.AddComponent<QuibConsoleHotKeysHandler>();
    auto& console = root.AddComponent<QuibConsole>();
    // The handler sits on the root and not in the window, so hot keys keep working while the
    // window is closed.
    console._hotKeysHandler = root.Handle();

    Engine::SceneObject& open = MakeButton(scene, "quib_console_open", root.Handle(), {120, 70}, "QA");
    auto& openRt = *open.GetComponent<Engine::RectTransform>();
    // Moves the button from the centre to the top right corner. With the pivot in the same corner,
    // the offset leaves a margin of 10 on both sides.
    openRt.SetAnchors({1, 1}, {1, 1});
    openRt.SetPivot({1, 1});
    openRt.SetAnchoredPosition({-10, -10});
    console._openButton = open.Handle();

    // The open button takes up 10 to 80 units from the top, so a window that starts at 90 does not
    // cover it and the same button can close it.
    Engine::SceneObject& window = Stretched(scene, "quib_console_window", root.Handle(), 90);
    window.AddComponent<Engine::Image>();
    window.SetActive(false);
    console._windowImage = window.Handle();

    Engine::SceneObject& strip = *scene.Get(scene.Create("quib_console_tabs_buttons", window.Handle()));
    // Anchored to the top edge at full width. The centre is 45 below that edge, so the strip
    // covers exactly the first 90 units, and the tabs area starts right under it.
    Rect(strip, {0, 1}, {1, 1}, {0, -STRIP_HEIGHT / 2}, {0, STRIP_HEIGHT});
    Engine::SceneObject& tabsArea = Stretched(scene, "quib_console_tabs", window.Handle(), STRIP_HEIGHT);
    auto& holder = tabsArea.AddComponent<QuibConsoleTabsHolder>();
    holder._tabsButtonsHolder = strip.Handle();
    holder._tabsHolder = tabsArea.Handle();
    console._tabsHolder = tabsArea.Handle();

    // The logs tab: the newest lines at the bottom, older ones clipped away above.
    Engine::SceneObject& logs = Stretched(scene, "quib_console_tab_logs", tabsArea.Handle());
    auto& tabLogs = logs.AddComponent<QuibConsoleTabLogs>();
    Engine::SceneObject& lines =
        Stretched(scene, "quib_console_logs_view", logs.Handle(), 0, SHARE_HEIGHT + 20);
    auto& linesRt = *lines.GetComponent<Engine::RectTransform>();
    // Narrows the view by 10 on each side and keeps the height worked out by Stretched.
    linesRt.SetSizeDelta({-20, linesRt.SizeDelta().y});
    lines.AddComponent<Engine::RectMask>();
    tabLogs._text =
        Text(scene, lines.Handle(), console._logsFontSize, Engine::ETextAnchor::LowerLeft).Object().Handle();
    Engine::SceneObject& share =
        MakeButton(scene, "quib_console_share", logs.Handle(), {240, SHARE_HEIGHT}, "Share");
    auto& shareRt = *share.GetComponent<Engine::RectTransform>();
    shareRt.SetAnchors({0.5f, 0}, {0.5f, 0});
    // The centre is at 80 / 2 + 10 = 50, so the button spans 10 to 90 from the bottom and stays 10
    // below the log view.
    shareRt.SetAnchoredPosition({0, SHARE_HEIGHT / 2 + 10});
    tabLogs._shareFileButton = share.Handle();
    console._tabLogs = logs.Handle();

    // Templates.
    const Engine::ObjectHandle tabButtonTpl = scene.CreateTemplate("quib_console_tab_button");
    {
        Engine::SceneObject& t = *scene.Get(tabButtonTpl);
        // The height of 90 - 20 = 70, centred in the strip, leaves 10 above and below.
        Rect(t, {0, 0.5f}, {0, 0.5f}, {}, {QuibConsoleTabsHolder::TAB_BUTTON_WIDTH, STRIP_HEIGHT - 20});
        t.AddComponent<Engine::Image>().SetColor(BUTTON_COLOR);
        t.AddComponent<Engine::Button>();
        Text(scene, tabButtonTpl, 30, Engine::ETextAnchor::MiddleCenter);
    }
    holder._prefabTabButton = tabButtonTpl;

    // Made before the tab template, which stores this handle.
    const Engine::ObjectHandle actionTpl = scene.CreateTemplate("quib_console_action");
    {
        Engine::SceneObject& t = *scene.Get(actionTpl);
        // Takes the console's default size; Init later passes the current setting to the tabs
        // holder.
        Rect(t, {0, 1}, {0, 1}, {}, console._actionButtonSize);
        t.AddComponent<Engine::Image>().SetColor(BUTTON_COLOR);
        t.AddComponent<Engine::Button>();
        auto& b = t.AddComponent<QuibConsoleActionButton>();
        b._text = Text(scene, actionTpl, 26, Engine::ETextAnchor::MiddleCenter).Object().Handle();
    }

    const Engine::ObjectHandle tabTpl = scene.CreateTemplate("quib_console_tab");
    {
        Engine::SceneObject& t = *scene.Get(tabTpl);
        Rect(t, {0, 0}, {1, 1}, {}, {});
        auto& tab = t.AddComponent<QuibConsoleTab>();
        tab._prefabActionButton = actionTpl;
        // The tab is its own holder, so action buttons go directly under the tab object.
        tab._actionsButtonsHolder = tabTpl;
        t.SetActive(false);
    }
    holder._prefabTab = tabTpl;
    return console;
}

} // namespace QuibDebugConsole::Console
