/*
 * Checks that lighting a button lifts it over a dimming layer, both in sorting and for touches,
 * and that removing the light puts it back. The fixture builds a 540 by 960 window holding the
 * button's screen and, beside it, a shade over the whole window. Tests light or unlight the button
 * through the controller and raycast at one point to see which object takes the touch.
 */
#include "game/UI/Tutor/UiTutorBacklightController.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/GraphicRaycaster.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/UiEventSystem.h"

#include <gtest/gtest.h>

using Game::UI::Tutor::UiTutorBacklightController;

namespace {

// A screen with a button, and a dimming layer over the whole window above it.
struct BacklightTest : testing::Test {
    Engine::Scene scene;
    Engine::ObjectHandle root = scene.Create("Canvas");
    Engine::ObjectHandle button;
    Engine::ObjectHandle dim;
    Engine::ObjectHandle shadeObj;
    UiTutorBacklightController* controller = nullptr;
    Engine::UiEventSystem events;

    // Anchors at opposite corners with a zero size delta stretch the layer over its parent. Its
    // own canvas and raycaster let it be sorted and hit apart from the other layers.
    Engine::ObjectHandle Layer(const char* name, int order) {
        const Engine::ObjectHandle h = scene.Create(name, root);
        auto& rt = scene.Get(h)->AddComponent<Engine::RectTransform>();
        rt.SetAnchors({0, 0}, {1, 1});
        rt.SetSizeDelta({0, 0});
        auto& canvas = scene.Get(h)->AddComponent<Engine::Canvas>();
        canvas.SetOverrideSorting(true);
        canvas.SetSortingOrder(order);
        scene.Get(h)->AddComponent<Engine::GraphicRaycaster>();
        return h;
    }

    BacklightTest() {
        scene.MainCamera().SetScreenSize(540, 960);
        scene.Get(root)->AddComponent<Engine::RectTransform>();
        scene.Get(root)->AddComponent<Engine::Canvas>();
        scene.Get(root)->AddComponent<Engine::GraphicRaycaster>();
        const Engine::ObjectHandle screen = Layer("Screen", 0);
        button = scene.Create("Button", screen);
        scene.Get(button)->AddComponent<Engine::RectTransform>().SetSizeDelta({200, 100});
        scene.Get(button)->AddComponent<Engine::Image>();
        // Has the same order 0 as Screen but is created after it; the first test confirms that the
        // shade then wins the touch.
        dim = Layer("Dim", 0);
        auto& shade = scene.Get(scene.Create("Shade", dim))->AddComponent<Engine::Image>();
        auto& shadeRt = shade.Object().AddComponent<Engine::RectTransform>();
        shadeRt.SetAnchors({0, 0}, {1, 1});
        shadeRt.SetSizeDelta({0, 0});
        shade.SetColor({0, 0, 0, 0.6f});
        shadeObj = shade.Handle();
        controller = &scene.Get(scene.Create("Backlight"))->AddComponent<UiTutorBacklightController>();
    }

    bool ButtonTakesTheTouch() {
        // Half of 540 by 960, the middle of the window, where button and shade overlap.
        const Engine::ObjectHandle hit = events.Raycast(scene, {270.f, 480.f});
        return hit == button;
    }
};

TEST_F(BacklightTest, ALitButtonDrawsAboveTheDimmingAndTakesTheTouch) {
    // Checked before lighting, or a later hit on the button would prove nothing.
    EXPECT_EQ(events.Raycast(scene, {270.f, 480.f}), shadeObj) << "the dimming does not cover the button";
    controller->AddBacklight(*scene.Get(button));
    EXPECT_TRUE(ButtonTakesTheTouch());
    // The fixture gives the button no canvas, so one found here comes from AddBacklight.
    const auto* canvas = scene.Get(button)->GetComponent<Engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), controller->SortLayer());
}

TEST_F(BacklightTest, RemovedItIsBackUnderTheDimmingAndCanBeLitAgain) {
    controller->AddBacklight(*scene.Get(button));
    controller->RemoveBacklight(*scene.Get(button));
    EXPECT_FALSE(ButtonTakesTheTouch());
    controller->AddBacklight(*scene.Get(button));
    EXPECT_TRUE(ButtonTakesTheTouch());
    std::vector<Engine::Canvas*> canvases;
    scene.Get(button)->GetComponents(canvases);
    // Lighting twice has to leave a single canvas, not one for each call.
    EXPECT_EQ(canvases.size(), 1u);
}

} // namespace
