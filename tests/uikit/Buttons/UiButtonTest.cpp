/*
 * Feeds clicks and pointer events to a button directly and reads the effects from a log string,
 * listener counts and the image. Listeners append one letter each, so the log shows which events
 * fired and in what order. UiButtonExt is checked apart, as it ties the button's state to a
 * sprite.
 */
#include "uikit/Buttons/UiButton.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Image.h"
#include "uikit/Buttons/UiButtonExt.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using KestroUiKit::Buttons::UiButton;
using KestroUiKit::Buttons::UiButtonExt;

struct ButtonTest : ::testing::Test {
    Engine::Scene scene;
    Engine::SceneObject& object = *scene.Get(scene.Create("button"));
    Engine::Image& image = object.AddComponent<Engine::Image>();
    UiButton& button = object.AddComponent<UiButton>();
    std::string log;
    Engine::PointerEventData e;

    void Listen() {
        button.EvPointerDown.Add([this] { log += "d"; });
        button.EvPointerUp.Add([this] { log += "u"; });
    }
};

TEST_F(ButtonTest, OnlyTheLastClickActionStays) {
    button.UpdateOnClick([this] { log += "1"; });
    // The second action replaces the first, so one click logs "2" and not "12".
    button.UpdateOnClick([this] { log += "2"; });
    button.Click();
    EXPECT_EQ(log, "2");
    // An empty function clears the action and puts nothing in its place, so the click after it
    // must do nothing.
    button.UpdateOnClick({});
    EXPECT_EQ(button.ListenerCount(), 0);
    button.Click();
    EXPECT_EQ(log, "2");
}

TEST_F(ButtonTest, PointerEventsOnlyWhileInteractable) {
    Listen();
    button.OnPointerDown(e);
    button.OnPointerUp(e);
    EXPECT_EQ(log, "du");
    // From here neither event may get through, so the log keeps its earlier "du".
    button.SetInteractable(false);
    button.OnPointerDown(e);
    button.OnPointerUp(e);
    EXPECT_EQ(log, "du");
}

TEST_F(ButtonTest, NeverTintsItself) {
    EXPECT_EQ(button.Transition(), Engine::ETransition::None);
    button.OnPointerDown(e);
    EXPECT_EQ(image.DrawColor(), Engine::Color::White());
}

TEST_F(ButtonTest, CopyStartsWithoutSubscribers) {
    Listen();
    // A clone that kept the listeners would write to this log for a button nobody subscribed to.
    const auto copy = button.Clone();
    EXPECT_EQ(static_cast<UiButton&>(*copy).EvPointerDown.Count(), 0);
    EXPECT_EQ(button.EvPointerDown.Count(), 1);
}

TEST(UiButtonExtTest, EnabledStateSwapsPictureAndInteractable) {
    Engine::Scene scene;
    Engine::SceneObject& object = *scene.Get(scene.Create("button"));
    auto& image = object.AddComponent<Engine::Image>();
    auto& button = object.AddComponent<UiButtonExt>();
    Engine::Sprite on;
    // The names serve to tell the two sprites apart below.
    on.name = "on";
    Engine::Sprite off;
    off.name = "off";
    button.SetSprites(on, off);
    button.SetEnabled(false);
    EXPECT_EQ(image.GetSprite()->name, "off");
    EXPECT_FALSE(button.Interactable());
    button.SetEnabled(true);
    EXPECT_EQ(image.GetSprite()->name, "on");
    EXPECT_TRUE(button.Interactable());
}

} // namespace
