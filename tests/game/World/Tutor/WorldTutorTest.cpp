/*
 * Runs the tutor's finger, path, trail and bubble in a real scene at a fixed 60 frames a second
 * and reads their state at chosen moments. The fixture builds a new scene and world for each test,
 * and time passes only through its frame helpers. A state read straight after a call therefore
 * shows what the call itself did, before any component or tween has moved. The expected times come
 * from counting frames from the start of each demonstration.
 */
#include "game/World/Tutor/WorldTutor.h"

#include "engine/Render/LineRenderer.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/Scene.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/TweenRunner.h"
#include "game/World/Tutor/WorldFinger.h"
#include "game/World/Tutor/WorldGuidePanel.h"
#include "game/World/WorldCtx.h"
#include "game/World/WorldPath.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Game::World;
using namespace Game::World::Tutor;

namespace {

constexpr float Dt = 1.f / 60.f;

struct WorldTutorTest : testing::Test {
    Engine::Scene scene;
    // Member order matters: the world is built on the scene, so the scene must come first and be
    // destroyed last.
    WorldCtx world{scene};
    // Bound before the constructor body runs Init, so Init must leave the tutor object where it
    // is.
    WorldTutor& tutor = world.WorldTutor();

    WorldTutorTest() { world.Init(); }

    // The loop's order as far as the views care: per-frame components, then tweens.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            scene.UpdateComponents(Dt);
            scene.Tweens().Step(Dt);
            scene.FlushDestroyed();
        }
    }
    // Rounds to whole frames, as a quotient just under a whole number would otherwise lose one:
    // 0.1 s is 6 frames, 0.75 s is 45.
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s / Dt))); }

    bool Active(Engine::ObjectHandle h) { return scene.Get(h)->ActiveSelf(); }
    bool FingerUp() { return Active(tutor.WorldFinger().FingerUp()); }
    bool FingerDown() { return Active(tutor.WorldFinger().FingerDown()); }
    Engine::Vec2 FingerPos() { return tutor.WorldFinger().Object().Position().XY(); }
    // Point 0 is the path's fixed start and point 1 the end that follows the finger.
    Engine::Vec2 PathEnd(int i) {
        const auto& path = tutor.WorldPath();
        return path.Line(path.GetParts().OneLine)->GetPosition(i).XY();
    }
    bool TrailActive() { return Active(tutor.Trail()); }
    WorldGuidePanel& Panel() { return tutor.GuidePanel(); }
};

void ExpectNear(Engine::Vec2 a, Engine::Vec2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

TEST_F(WorldTutorTest, StartsHidden) {
    EXPECT_FALSE(Panel().Object().ActiveSelf());
    EXPECT_FALSE(TrailActive());
    EXPECT_FALSE(FingerUp());
    EXPECT_FALSE(FingerDown());
    EXPECT_FALSE(tutor.CurrentTween().IsActive());
}

TEST_F(WorldTutorTest, TheFingerShowsExactlyOnePicture) {
    // A setter in spite of its name: true shows the pressed picture and hides the raised one,
    // false swaps them, and DisableFingers hides both.
    tutor.WorldFinger().IsActiveFingerDown(true);
    EXPECT_TRUE(FingerDown());
    EXPECT_FALSE(FingerUp());
    tutor.WorldFinger().IsActiveFingerDown(false);
    EXPECT_FALSE(FingerDown());
    EXPECT_TRUE(FingerUp());
    tutor.WorldFinger().DisableFingers();
    EXPECT_FALSE(FingerDown() || FingerUp());
}

// The drag demonstration: pressed at the start, the path's end following the finger over 1.5 s,
// released, a second's rest, and again from the start.
TEST_F(WorldTutorTest, ThePathDemonstrationDragsThePathEndAlongAndLoops) {
    const Engine::Vec2 a{-2.f, -8.f}, b{2.f, -2.f};
    // Parks the finger far off, so that finding it at a before any frame proves the call itself
    // put it there.
    tutor.SetFingerPos({0.f, -15.f});
    tutor.FingerDownAndMoveWithPath(a, b);
    ExpectNear(FingerPos(), a);

    Frames(1);
    EXPECT_TRUE(FingerDown());
    EXPECT_TRUE(tutor.IsHandlePathPrev());
    ExpectNear(PathEnd(0), a);

    Seconds(0.75f);
    // One frame ran before the 0.75 s, so 46 of the drag's 90 frames are done. That is 0.511 of
    // the time, which the easing turns into about 0.522 of the way.
    const float t = Engine::Ease::Evaluate(Engine::EEase::InOutQuad, (0.75f + Dt) / 1.5f);
    ExpectNear(FingerPos(), Engine::Vec2::Lerp(a, b, t), 0.02f);
    // The end follows the finger one frame behind: the views step before the tweens.
    Frames(1);
    EXPECT_GT(Engine::Vec2::Distance(PathEnd(1), a), 1.f);
    // Near the middle the finger covers about 0.155 units a frame on this 7.2 unit path, so 0.2
    // allows a lag of one frame but not of two.
    EXPECT_LT(Engine::Vec2::Distance(PathEnd(1), FingerPos()), 0.2f);

    // This makes 95 frames, or 1.58 s: the drag is over and the rest has begun.
    Seconds(0.8f);
    ExpectNear(FingerPos(), b);
    EXPECT_TRUE(FingerUp());
    EXPECT_FALSE(tutor.IsHandlePathPrev());
    Frames(2);
    ExpectNear(PathEnd(1), b, 0.05f);

    // Now 157 frames, or 2.62 s, have passed. Drag and rest take 2.5 s, so the second round is
    // about seven frames old and its slow start has moved the finger less than 0.1 units.
    Seconds(1.f);
    EXPECT_TRUE(FingerDown());
    EXPECT_LT(Engine::Vec2::Distance(FingerPos(), a), 0.1f);
    EXPECT_TRUE(tutor.CurrentTween().IsActive());
}

TEST_F(WorldTutorTest, StoppingMidDragLeavesThePathFollowingTheFinger) {
    tutor.FingerDownAndMoveWithPath({0.f, 0.f}, {4.f, 0.f});
    Seconds(0.5f);
    // StopAnim ends the tween but not the path's link to the finger, so a finger moved by hand
    // afterwards still pulls the path's end.
    tutor.StopAnim();
    EXPECT_FALSE(tutor.CurrentTween().IsActive());
    const Engine::Vec2 stopped = FingerPos();
    Seconds(1.f);
    ExpectNear(FingerPos(), stopped);
    EXPECT_TRUE(tutor.IsHandlePathPrev());
    tutor.SetFingerPos({-3.f, 5.f});
    Frames(1);
    // There is no lag this time, because the finger was moved before the frame's component step
    // and not by a tween after it.
    ExpectNear(PathEnd(1), {-3.f, 5.f});
}

// The swipe: a short wait, then pressed with the trail shown and cleared, 1.5 s across, released with
// the trail hidden.
TEST_F(WorldTutorTest, TheSwipeDemonstrationShowsTheTrailWhilePressed) {
    const Engine::Vec2 a{-1.f, 3.f}, b{1.f, 3.f};
    tutor.FingerDownAndMoveWithTrail(a, b);
    Frames(2);
    EXPECT_FALSE(TrailActive());
    // Eight frames, or 0.13 s, have now run, so the opening wait must end between the second and
    // the eighth.
    Seconds(0.1f);
    EXPECT_TRUE(FingerDown());
    EXPECT_TRUE(TrailActive());
    Seconds(0.75f);
    EXPECT_LT(Engine::Vec2::Distance(scene.Get(tutor.Trail())->Position().XY(), FingerPos()), 0.1f);
    // At 101 frames, or 1.68 s, the wait and the 1.5 s swipe are both over.
    Seconds(0.8f);
    EXPECT_FALSE(TrailActive());
    EXPECT_TRUE(FingerUp());
    ExpectNear(FingerPos(), b);
}

TEST_F(WorldTutorTest, TheTrailStaysHiddenWhileTheFingerIsHidden) {
    tutor.WorldFinger().Object().SetActive(false);
    tutor.FingerDownAndMoveWithTrail({-1.f, 0.f}, {1.f, 0.f});
    // Two seconds outlast the wait and the swipe. Looking after every frame catches a trail that
    // flashes up for a single one.
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        ASSERT_FALSE(TrailActive()) << "frame " << i;
    }
    EXPECT_TRUE(tutor.CurrentTween().IsActive());
}

TEST_F(WorldTutorTest, ANewDemonstrationStopsTheOldOne) {
    tutor.FingerDownAndMoveWithPath({0.f, 0.f}, {4.f, 0.f});
    Seconds(0.5f);
    // This copy is taken before the next call replaces the current tween, so it can still tell
    // whether the old one runs.
    const Engine::Tween old = tutor.CurrentTween();
    tutor.FingerDownAndMoveWithTrail({-1.f, 6.f}, {1.f, 6.f});
    EXPECT_FALSE(old.IsActive());
    ExpectNear(FingerPos(), {-1.f, 6.f});
    // Three frames are still inside the swipe's opening wait, so the finger must rest at the new
    // start. A surviving drag would pull it back towards y = 0.
    Frames(3);
    ExpectNear(FingerPos(), {-1.f, 6.f});
}

TEST_F(WorldTutorTest, TheBubblePopsInFromTransparentAboveItsTarget) {
    WorldGuidePanel& panel = Panel();
    panel.ShowPanel({2.f, 3.f});
    EXPECT_TRUE(panel.Object().ActiveSelf());
    EXPECT_EQ(panel.Alpha(), 0.f);
    // The bubble starts one unit above its target, at y = 4 for a target at 3, and sinks into
    // place as it fades in and changes scale.
    ExpectNear(panel.Object().Position().XY(), {2.f, 4.f});
    EXPECT_EQ(panel.Object().LocalScale().x, 1.f);
    EXPECT_TRUE(panel.IsShowing());

    Seconds(0.3f);
    EXPECT_GT(panel.Alpha(), 0.f);
    EXPECT_LT(panel.Alpha(), 1.f);
    Seconds(0.6f);
    EXPECT_FALSE(panel.IsShowing());
    EXPECT_EQ(panel.Alpha(), 1.f);
    ExpectNear(panel.Object().Position().XY(), {2.f, 3.f});
    EXPECT_NEAR(panel.Object().LocalScale().x, WorldGuidePanel::ShownScale, 1e-4f);
    EXPECT_NEAR(panel.Object().LocalScale().y, WorldGuidePanel::ShownScale, 1e-4f);
    EXPECT_EQ(panel.Object().LocalScale().z, 0.f);
}

// A second pop-in restarts from transparent, scale 1, above the new target; the first's end never
// cuts the second short.
TEST_F(WorldTutorTest, ASecondPopInReplacesTheRunningOne) {
    WorldGuidePanel& panel = Panel();
    panel.ShowPanel({2.f, 3.f});
    // Counts the tweens of one pop-in instead of fixing a number. The same count after the second
    // call means the first set was removed, not added to.
    const int onePopIn = scene.Tweens().ActiveCount();
    Seconds(0.5f);
    panel.ShowPanel({-2.f, 0.f});
    EXPECT_EQ(scene.Tweens().ActiveCount(), onePopIn) << "the first pop-in still runs";
    EXPECT_EQ(panel.Alpha(), 0.f);
    EXPECT_EQ(panel.Object().LocalScale().x, 1.f);
    ExpectNear(panel.Object().Position().XY(), {-2.f, 1.f});

    // A full second after the first call, the first pop-in's end would have come by now, while the
    // second is only half a second old.
    Seconds(0.5f);
    EXPECT_TRUE(panel.IsShowing()) << "the first pop-in's end emptied the second's";
    Seconds(0.4f);
    ExpectNear(panel.Object().Position().XY(), {-2.f, 0.f});
    EXPECT_NEAR(panel.Object().LocalScale().x, WorldGuidePanel::ShownScale, 1e-4f);
    EXPECT_EQ(scene.Tweens().ActiveCount(), 0);
}

TEST_F(WorldTutorTest, TheBubbleKeepsItsText) {
    Panel().SetText("Capture the nearest neutral tower.");
    EXPECT_EQ(Panel().Text(), "Capture the nearest neutral tower.");
}

} // namespace
