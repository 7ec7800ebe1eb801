/*
 * Drives the flare animation with hand-fed time and reads its position back from the image's
 * material. A sweep runs linearly over two units, from -0.5 to 1.5, so the expected values follow
 * from elapsed / duration * 2 - 0.5. Game time is global, so the fixture resets it at both ends of
 * a test.
 */
#include "uikit/Animations/UiFlareAnim.h"

#include "engine/Scene/Scene.h"
#include "engine/Time.h"
#include "engine/Ui/Image.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using KestroUiKit::Animations::UiFlareAnim;

struct FlareTest : ::testing::Test {
    Engine::Scene scene;
    Engine::SceneObject& object = *scene.Get(scene.Create("image"));
    Engine::Image& image = object.AddComponent<Engine::Image>();
    UiFlareAnim& flare = object.AddComponent<UiFlareAnim>();

    FlareTest() { Engine::Time::Reset(); }
    ~FlareTest() override { Engine::Time::Reset(); }

    // Advances game time and runs the per-frame components.
    void Frame(double dt) {
        Engine::Time::Advance(dt);
        scene.UpdateComponents(static_cast<float>(dt));
    }
    // -9 lies outside the sweep, so a missing material or property can't pass for a position.
    float Position() const {
        return image.GetMaterial() ? image.GetMaterial()->GetFloat(UiFlareAnim::PositionProperty).value_or(-9)
                                   : -9;
    }
};

TEST_F(FlareTest, OneSweepRunsFromMinusHalfToOneAndAHalf) {
    flare.LaunchOnce(1);
    Frame(0);
    EXPECT_FLOAT_EQ(Position(), -0.5f);
    Frame(0.25);
    EXPECT_FLOAT_EQ(Position(), 0);
    Frame(0.25);
    flare.LaunchOnce(10); // ignored while going
    Frame(0.25);
    // 0.75 s of 1 s gives 1; had the 10 s launch taken over, the sweep would still be near its
    // start.
    EXPECT_FLOAT_EQ(Position(), 1);
    Frame(0.25);
    EXPECT_FLOAT_EQ(Position(), 1.5f);
    EXPECT_FALSE(flare.IsGoing());
    // The reversed sweep starts where the normal one ends.
    flare.IsRightToLeft = true;
    flare.LaunchOnce(1);
    Frame(0);
    EXPECT_FLOAT_EQ(Position(), 1.5f);
}

TEST_F(FlareTest, InfiniteSweepsPauseBetweenAndStopAtTheRightTime) {
    flare.LaunchInfinite(0.5, 1);
    Frame(0.25);
    EXPECT_FLOAT_EQ(Position(), 0.5f);
    // During a sweep: it finishes, then stops repeating.
    flare.StopInfinite();
    EXPECT_TRUE(flare.IsGoing());
    Frame(0.25);
    EXPECT_FALSE(flare.IsGoing());

    flare.LaunchInfinite(0.5, 1);
    Frame(0.25);
    flare.LaunchInfinite(0.5, 1); // restarts from now
    Frame(0.25);
    // Half of the restarted 0.5 s sweep. Without the restart the two frames would have completed
    // it at 1.5.
    EXPECT_FLOAT_EQ(Position(), 0.5f);
    Frame(0.25); // sweep done; the next one in a second
    EXPECT_TRUE(flare.IsGoing());
    Frame(0.25);
    EXPECT_FLOAT_EQ(Position(), 1.5f) << "waiting leaves the position alone";
    // Between sweeps: stops at once.
    flare.StopInfinite();
    EXPECT_FALSE(flare.IsGoing());
}

TEST_F(FlareTest, ZeroDurationEndsAtOnce) {
    // There is no duration to divide by: the first frame must land on the end position and finish.
    flare.LaunchOnce(0);
    Frame(0);
    EXPECT_FLOAT_EQ(Position(), 1.5f);
    EXPECT_FALSE(flare.IsGoing());
}

TEST_F(FlareTest, ForceResetStopsAtZero) {
    flare.LaunchInfinite(1, 0);
    Frame(0.5);
    // Goes back to the start of the sweep, which is position -0.5 and not the value 0.
    flare.ForceReset();
    EXPECT_FALSE(flare.IsGoing());
    EXPECT_FLOAT_EQ(Position(), -0.5f);
}

TEST(UiFlareAnimMaterialTest, CopyMaterialKeepsSharedMaterialsApart) {
    Engine::Scene scene;
    auto shared = std::make_shared<Engine::Material>();
    shared->SetFloat(UiFlareAnim::PositionProperty, 7);
    auto& a = scene.Get(scene.Create("a"))->AddComponent<Engine::Image>();
    auto& b = scene.Get(scene.Create("b"))->AddComponent<Engine::Image>();
    a.SetMaterial(shared);
    b.SetMaterial(shared);
    auto& flare = a.Object().AddComponent<UiFlareAnim>();
    // With copying on, the reset writes to a material of a's own, so b still reads 7 from the
    // shared one.
    flare.SetCopyMaterial(true);
    flare.ForceReset();
    EXPECT_FLOAT_EQ(*a.GetMaterial()->GetFloat(UiFlareAnim::PositionProperty), -0.5f);
    EXPECT_FLOAT_EQ(*b.GetMaterial()->GetFloat(UiFlareAnim::PositionProperty), 7);
}

} // namespace
