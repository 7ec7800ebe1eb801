/*
 * Drives a UiProgressBar and reads the filler's width to check clamping, the animation threshold
 * and cancelling. An animation advances here only when a test steps the scene's tweens, so no real
 * time is involved.
 */
#include "uikit/ProgressBar/UiProgressBar.h"

#include "engine/Scene/Scene.h"

#include <gtest/gtest.h>

namespace {

using KestroUiKit::ProgressBar::UiProgressBar;

// Frame 500 wide, filler from 20 to 470 (offset right 30), speed 2, threshold 0.1.
struct BarTest : ::testing::Test {
    Engine::Scene scene;
    Engine::SceneObject& frame = *scene.Get(scene.Create("frame"));
    Engine::RectTransform& mainRt = frame.AddComponent<Engine::RectTransform>();
    Engine::RectTransform& filler =
        scene.Get(scene.Create("filler", frame.Handle()))->AddComponent<Engine::RectTransform>();
    UiProgressBar& bar = frame.AddComponent<UiProgressBar>();

    BarTest() {
        mainRt.SetSizeDelta({500, 40});
        filler.SetSizeDelta({123, 30});
        // The full width is 500 - 30 = 470, so a progress p gives 20 + 450 * p: 0.5 gives 245.
        bar.Setup({20, 30, 2, 0.1f}, mainRt, filler);
    }
    float Width() const { return filler.SizeDelta().x; }
};

TEST_F(BarTest, ProgressIsClampedAndHeightKept) {
    struct Case {
        float progress;
        float width;
    };
    for (const Case c : {Case{-0.2f, 20}, Case{1.7f, 470}, Case{0.5f, 245}}) {
        bar.SetWithoutAnim(c.progress);
        EXPECT_FLOAT_EQ(Width(), c.width) << c.progress;
        EXPECT_EQ(filler.SizeDelta().y, 30);
    }
    EXPECT_EQ(bar.AnimDuration(), 0);
}

TEST_F(BarTest, SmallChangesApplyAtOnceLargeOnesAnimate) {
    bar.SetWithAnim(0.1f); // exactly the threshold
    EXPECT_FLOAT_EQ(Width(), 65);
    bar.SetWithoutAnim(0.2f);
    bar.SetWithAnim(0.7f);
    // A change of 0.5 at speed 2 lasts 0.5 / 2 = 0.25. Progress() already reports the target while
    // the filler still has its old width.
    EXPECT_FLOAT_EQ(bar.AnimDuration(), 0.25f);
    EXPECT_FLOAT_EQ(Width(), 110) << "not moved before the first step";
    EXPECT_FLOAT_EQ(bar.Progress(), 0.7f);
    scene.Tweens().Step(0.25f);
    EXPECT_FLOAT_EQ(Width(), 335);
    EXPECT_EQ(bar.AnimDuration(), 0);
}

TEST_F(BarTest, SettingAtOnceStopsTheAnimation) {
    bar.SetWithAnim(1);
    scene.Tweens().Step(0.1f);
    bar.SetWithoutAnim(0);
    // Long enough to finish the stopped animation: had it survived, the width would leave 20.
    scene.Tweens().Step(1);
    EXPECT_FLOAT_EQ(Width(), 20);
    EXPECT_EQ(bar.AnimDuration(), 0);
}

TEST_F(BarTest, FirstUseEmptiesTheFillerAndZeroSpeedDoesNotAnimate) {
    // With a threshold of 0 the change of 1 is large, so only the zero speed keeps it from
    // animating.
    bar.Setup({20, 30, 0, 0}, mainRt, filler);
    bar.SetWithAnim(1);
    EXPECT_FLOAT_EQ(Width(), 470);
    EXPECT_EQ(bar.AnimDuration(), 0);
}

} // namespace
