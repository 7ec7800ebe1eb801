/*
 * Drives an icon-burst animator against a target that records its callbacks, with time advanced by
 * hand through the scene's tweens. A burst splits its value over a number of icons; the target's
 * usage counter rises with the launch, and the target hears one start, a step for all arrivals but
 * the last, and one end. The tests cover that sequence for single, overlapping and stopped bursts,
 * the reuse of idle icons, and the set-up calls that are refused.
 */
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Ui/RectTransform.h"
#include "uikit/FlyIcons/UiFlyIconTargetBase.h"
#include "uikit/FlyIcons/UiFlyIconsAnimatorBase.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::RectTransform;
using KestroUiKit::FlyIcons::UiFlyIconsAnimatorBase;
using KestroUiKit::FlyIcons::UiFlyIconTargetBase;

// Turns the target's hooks into an ordered list of strings, so a test can compare a whole
// start-step-end sequence at once.
class CoinsTarget : public Engine::ComponentOf<CoinsTarget, UiFlyIconTargetBase> {
public:
    int TargetId = 1;
    std::vector<std::string> Calls;
    int Id() const override { return TargetId; }
    RectTransform& Rt() override { return *Object().GetComponent<RectTransform>(); }

protected:
    void OnFlyIconStartImpl() override { Calls.emplace_back("start"); }
    void OnFlyIconStep(float value) override {
        // The cast drops the fraction, so steps that differ only after the decimal point are
        // recorded alike.
        Calls.push_back("step " + std::to_string(static_cast<int>(value)));
    }
    void OnFlyIconEndImpl() override { Calls.emplace_back("end"); }
};

// The using declarations make the base's set-up and launch calls public for the tests.
class CoinsAnimator : public Engine::ComponentOf<CoinsAnimator, UiFlyIconsAnimatorBase> {
public:
    using UiFlyIconsAnimatorBase::AddTarget;
    using UiFlyIconsAnimatorBase::InitImpl;
    using UiFlyIconsAnimatorBase::LaunchBurst;
    using UiFlyIconsAnimatorBase::RemoveTarget;
    using UiFlyIconsAnimatorBase::SetContainer;
    using UiFlyIconsAnimatorBase::SetIconPref;
    // Counts bursts, not icons: a burst of three icons adds one.
    int Launches = 0;

protected:
    void OnBurstLaunchStarted(int, Engine::Vec2, Engine::Vec2, float) override { ++Launches; }
};

// An animator with a coin template (icon id 7) and one target (id 1), no display handler.
struct FlyScene : ::testing::Test {
    Engine::Scene scene;
    Engine::ObjectHandle container = scene.Create("container");
    Engine::ObjectHandle coin = scene.Create("coin");
    // Built before the constructor body runs InitImpl, which collects the targets already in the
    // scene; that is why no test has to add target 1 itself.
    CoinsTarget& target = MakeTarget(1);
    CoinsAnimator& animator = scene.Get(scene.Create("animator"))->AddComponent<CoinsAnimator>();

    FlyScene() {
        scene.Get(container)->AddComponent<RectTransform>();
        scene.Get(coin)->AddComponent<RectTransform>();
        scene.Get(coin)->SetActive(false);
        animator.SetContainer(container);
        animator.InitImpl(nullptr);
        animator.SetIconPref(7, coin);
    }
    CoinsTarget& MakeTarget(int id) {
        const Engine::ObjectHandle h = scene.Create("target");
        scene.Get(h)->AddComponent<RectTransform>();
        auto& t = scene.Get(h)->AddComponent<CoinsTarget>();
        t.TargetId = id;
        return t;
    }
    // Runs seconds / 0.05 steps, rounded up; float accumulation can add one more, so no test
    // should depend on the exact final step.
    void Step(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f)
            scene.Tweens().Step(0.05f);
    }
};

// Five icons are asked for, but the value 2.5 allows only ceil(2.5) = 3, each worth 2.5 / 3. Three
// arrivals give two steps and the end.
TEST_F(FlyScene, AValueBelowTheCountSplitsIntoFewerIconsAndTheLastArrivalEnds) {
    animator.LaunchBurst(7, nullptr, Engine::Vec2{0, 0}, 1, 0, 5, 2.5f);
    EXPECT_EQ(target.UsagesCounter(), 3) << "ceil(2.5) icons of 0.8333";
    EXPECT_TRUE(animator.IsAnyFlying());
    Step(1.0f);
    EXPECT_EQ(target.Calls, (std::vector<std::string>{"start", "step 1", "step 1", "end"}));
    EXPECT_FALSE(animator.IsAnyFlying());
    EXPECT_EQ(animator.Launches, 1);
}

TEST_F(FlyScene, BurstsWithoutValueOrOfOneIcon) {
    animator.LaunchBurst(7, nullptr, {}, 1, 0, 5, 0);
    animator.LaunchBurst(7, nullptr, {}, 1, 0, 5, -3);
    EXPECT_FALSE(animator.IsAnyFlying()) << "no value, no icon";
    animator.LaunchBurst(7, nullptr, {}, 1, 0, 1, 40);
    Step(1.0f);
    EXPECT_EQ(target.Calls, (std::vector<std::string>{"start", "end"})) << "one icon never steps";
}

TEST_F(FlyScene, OverlappingBurstsToOneTargetStartAndEndOnce) {
    animator.LaunchBurst(7, nullptr, {}, 1, 0, 3, 3);
    Step(0.15f);
    // Has to launch while the first burst is still in the air, or the target would start and end
    // twice. Together 3 + 2 = 5 icons give 5 - 1 = 4 steps.
    animator.LaunchBurst(7, nullptr, {}, 1, 0.1f, 2, 4);
    Step(1.5f);
    EXPECT_EQ(target.Calls.front(), "start");
    EXPECT_EQ(target.Calls.back(), "end");
    EXPECT_EQ(std::count(target.Calls.begin(), target.Calls.end(), "start"), 1);
    EXPECT_EQ(std::count(target.Calls.begin(), target.Calls.end(), "end"), 1);
    EXPECT_EQ(target.Calls.size(), 6u) << "start, four steps, end";
    EXPECT_EQ(animator.Launches, 2);
}

TEST_F(FlyScene, IdleIconsAreReusedAndSetUpIsRefusedInFlight) {
    animator.LaunchBurst(7, nullptr, {}, 1, 0, 2, 2);
    EXPECT_THROW(animator.AddTarget(MakeTarget(2)), std::logic_error);
    EXPECT_THROW(animator.RemoveTarget(1), std::logic_error);
    EXPECT_THROW(animator.SetIconPref(7, coin), std::logic_error);
    Step(1.0f);
    // Taken while both icons are idle; the second list is taken with a new burst in flight, so
    // equal sizes mean that no instance was added.
    std::vector<RectTransform*> before;
    scene.FindIn(container, before, true);
    animator.LaunchBurst(7, nullptr, {}, 1, 0, 2, 2);
    std::vector<RectTransform*> after;
    scene.FindIn(container, after, true);
    EXPECT_EQ(after.size(), before.size()) << "the two idle icons fly again";
    // Unknown target and icon ids throw instead of being skipped.
    EXPECT_THROW(animator.LaunchBurst(7, nullptr, {}, 99, 0, 1, 1), std::out_of_range);
    EXPECT_THROW(animator.LaunchBurst(8, nullptr, {}, 1, 0, 1, 1), std::out_of_range);
}

TEST_F(FlyScene, StopAllLandsEveryIconAtOnce) {
    animator.LaunchBurst(7, nullptr, {}, 1, 0.5f, 3, 3);
    // No tween step follows, so the landing and the end callback must happen inside StopAll, even
    // for a burst that has only just been launched.
    animator.StopAll();
    EXPECT_FALSE(animator.IsAnyFlying());
    EXPECT_EQ(target.UsagesCounter(), 0);
    EXPECT_EQ(target.Calls.back(), "end");
}

TEST_F(FlyScene, TargetsOfTheSceneJoinAtInitAndIdsAreUnique) {
    CoinsAnimator& other = scene.Get(scene.Create("other"))->AddComponent<CoinsAnimator>();
    // The fixture already holds a target with id 1, so the second animator finds the id twice when
    // it scans the scene.
    MakeTarget(1);
    EXPECT_THROW(other.InitImpl(nullptr), std::invalid_argument);
}

} // namespace
