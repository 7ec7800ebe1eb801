/*
 * Steps the scene's tweens by hand to check pulse, shake and hint at chosen moments. The
 * animations run on the tweens of the scene their object belongs to, so a Step moves them by
 * exactly that many seconds and no clock is involved. Stopping or destroying an animation must
 * leave no tween of it running.
 */
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RectTransform.h"
#include "uikit/Animations/UiHint.h"
#include "uikit/Animations/UiPulseAnim.h"
#include "uikit/Animations/UiShakeAnim.h"

#include <gtest/gtest.h>

namespace {

using namespace KestroUiKit::Animations;

struct AnimTest : ::testing::Test {
    Engine::Scene scene;
    Engine::SceneObject& object = *scene.Get(scene.Create("rect"));
    Engine::RectTransform& rt = object.AddComponent<Engine::RectTransform>();

    void Step(float dt) { scene.Tweens().Step(dt); }
    float ScaleX() const { return object.LocalScale().x; }
};

TEST_F(AnimTest, PulseOnceGrowsShrinksAndRests) {
    UiPulseAnim pulse;
    // Rest scale 1, peak 2 and 0.5 s each way, so one pulse takes 1 s.
    pulse.Setup(rt, 1, 2, 0.5f);
    pulse.PlayOnce();
    Step(0.5f);
    EXPECT_FLOAT_EQ(ScaleX(), 2);
    EXPECT_FLOAT_EQ(object.LocalScale().z, 2);
    Step(0.5f);
    EXPECT_FLOAT_EQ(ScaleX(), 1);
    EXPECT_FALSE(pulse.IsRunning());
}

TEST_F(AnimTest, PulseLoopIsKeptByBeginAndReplacedByPlayOnce) {
    UiPulseAnim pulse;
    pulse.Setup(rt, 1, 2, 0.5f);
    pulse.Begin();
    Step(0.25f);
    pulse.Begin(); // keeps the running loop
    Step(0.25f);
    // 0.25 + 0.25 s reaches the peak; a loop restarted by the second Begin would be only halfway
    // up.
    EXPECT_FLOAT_EQ(ScaleX(), 2);
    // 0.5 s down and 0.5 s of pause; the next rise then peaks 2 s after the start.
    Step(1.0f); // down, then the pause
    Step(0.5f);
    EXPECT_FLOAT_EQ(ScaleX(), 2) << "the loop pulses again";
    pulse.PlayOnce(); // one pulse from rest
    EXPECT_FLOAT_EQ(ScaleX(), 1);
    Step(1.0f);
    EXPECT_FALSE(pulse.IsRunning());
    pulse.Begin();
    Step(0.25f);
    pulse.Stop();
    EXPECT_FLOAT_EQ(ScaleX(), 1);
    EXPECT_FALSE(pulse.IsRunning());
}

TEST_F(AnimTest, PulseDiesQuietlyWithItsOwner) {
    {
        // Goes out of scope in mid-pulse, while its tween is still running in the scene.
        UiPulseAnim pulse;
        pulse.Setup(rt, 1, 2, 0.5f);
        pulse.Begin();
        Step(0.25f);
    }
    Step(1); // nothing runs any more, nothing touches the gone record
    EXPECT_EQ(scene.Tweens().ActiveCount(), 0);
}

TEST_F(AnimTest, ShakeWigglesAndRestsWhenStopped) {
    UiShakeAnim shake;
    shake.Setup(rt, 1);
    shake.Begin();
    // The swing moves 120 degrees a second: 10 in 1/12 s, then 20 back in 1/6 s.
    Step(1.0f / 12);
    EXPECT_NEAR(object.LocalRotation(), 10, 1e-3);
    Step(1.0f / 6);
    EXPECT_NEAR(object.LocalRotation(), -10, 1e-3);
    // Three more swings of 1/6 s end at +10, and the last 1/12 s brings it back to 0.
    Step(3.0f / 6 + 1.0f / 12);
    EXPECT_NEAR(object.LocalRotation(), 0, 1e-3);
    Step(1);         // the pause
    Step(1.0f / 12); // and again
    EXPECT_NEAR(object.LocalRotation(), 10, 1e-3);
    // Stopped at 10 degrees, the rotation must be set back to exactly 0, hence no tolerance.
    shake.Stop();
    EXPECT_EQ(object.LocalRotation(), 0);
    EXPECT_FALSE(shake.IsRunning());
}

TEST(UiHintTest, FadesInStaysFadesOutAndHides) {
    Engine::Scene scene;
    Engine::SceneObject& object = *scene.Get(scene.Create("hint"));
    auto& label = object.AddComponent<Engine::Label>();
    auto& hint = object.AddComponent<UiHint>();
    hint.SetText(label);
    hint.SetDuration(1);
    hint.Init();
    EXPECT_FALSE(object.ActiveSelf());
    hint.Launch("hello");
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(label.Text(), "hello");
    EXPECT_EQ(label.Alpha(), 0);
    scene.Tweens().Step(UiHint::FadeDuration);
    EXPECT_FLOAT_EQ(label.Alpha(), 1);
    scene.Tweens().Step(1);
    EXPECT_FLOAT_EQ(label.Alpha(), 1);
    scene.Tweens().Step(UiHint::FadeDuration);
    EXPECT_FLOAT_EQ(label.Alpha(), 0);
    EXPECT_FALSE(object.ActiveSelf()) << "hidden on completion";

    // The same fade again, cut short by Hide.
    hint.Launch("again");
    scene.Tweens().Step(0.2f);
    EXPECT_GT(label.Alpha(), 0);
    hint.Hide();
    EXPECT_FALSE(object.ActiveSelf());
    // Hide must have dropped the earlier fade: the new one begins at alpha 0 and takes a full
    // FadeDuration.
    hint.Launch("third");
    EXPECT_EQ(label.Alpha(), 0);
    scene.Tweens().Step(UiHint::FadeDuration);
    EXPECT_FLOAT_EQ(label.Alpha(), 1);
}

} // namespace
