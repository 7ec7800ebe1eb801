/*
 * Checks that a shower switches the enabled flag of just the components listed with it, and that
 * its state is empty until the first SetShown. Each test lists its components first and then calls
 * SetShown, reading the result from the components themselves.
 */
#include "uikit/Screens/UiCanvasShower.h"

#include "engine/Scene/Scene.h"

#include <gtest/gtest.h>

namespace {

using KestroUiKit::Screens::UiCanvasShower;

struct Part : Engine::ComponentOf<Part> {};
struct OtherPart : Engine::ComponentOf<OtherPart> {};

struct ShowerTest : ::testing::Test {
    // Members initialise in declaration order: the later ones are all made through `scene`, so it
    // must stay first.
    Engine::Scene scene;
    Engine::ObjectHandle object = scene.Create("canvas");
    OtherPart& other = scene.Get(object)->AddComponent<OtherPart>();
    Part& canvas = scene.Get(object)->AddComponent<Part>();
    Part& mask = scene.Get(scene.Create("mask"))->AddComponent<Part>();
    UiCanvasShower shower;
};

TEST_F(ShowerTest, FirstCallActsEvenWhenItMatchesTheComponents) {
    shower.AddCanvas(canvas);
    shower.AddMask(mask);
    EXPECT_EQ(shower.IsShown(), std::nullopt);
    shower.SetShown(scene, false);
    EXPECT_FALSE(canvas.Enabled());
    EXPECT_FALSE(mask.Enabled());
    EXPECT_TRUE(other.Enabled()) << "only the listed component of the object switches";
    EXPECT_EQ(shower.IsShown(), std::optional<bool>(false));
}

TEST_F(ShowerTest, LaterCallsActOnlyOnAChange) {
    shower.AddCanvas(canvas);
    shower.SetShown(scene, true);
    // Changed behind the shower's back, so that a repeated SetShown(true) that did act would be
    // seen.
    canvas.SetEnabled(false);
    shower.SetShown(scene, true);
    EXPECT_FALSE(canvas.Enabled());
    shower.SetShown(scene, false);
    shower.SetShown(scene, true);
    EXPECT_TRUE(canvas.Enabled());
}

TEST_F(ShowerTest, ComponentsThatAreGoneAreSkipped) {
    shower.AddRaycaster(mask);
    shower.AddScroll(canvas);
    scene.Destroy(mask.Handle());
    // The flush takes the listed raycaster's object away for good; the canvas on another object
    // must still switch.
    scene.FlushDestroyed();
    shower.SetShown(scene, false);
    EXPECT_FALSE(canvas.Enabled());
}

} // namespace
