/*
 * Drives tweens by hand-fed time steps and checks the values they write, the callbacks they run
 * and the moment their handles go inactive. Most tests make tweens on the fixture's own runner,
 * which write to plain floats and note callbacks in a log, so the order of events can be compared
 * as a list. Tests about objects use the runner inside a Scene instead, because links and
 * destruction need objects that can die. Time moves only through Step, so each expected value can
 * be worked out from the sum of the steps.
 */
#include "engine/Tween/TweenRunner.h"

#include "engine/Scene/Scene.h"
#include "engine/Tween/ObjectTweens.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Engine {
namespace {

struct TweenFixture : ::testing::Test {
    TweenRunner runner;
    float value = 0;
    float other = 0;
    std::vector<std::string> log;

    // The tween reads and writes the member through the getter and setter, so a test can change
    // value between steps and see which moment the tween took as its start. Both lambdas hold
    // this, which ties every such tween to the fixture's lifetime.
    Tween Value(float end, float duration) {
        return runner.To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    Tween Other(float end, float duration) {
        return runner.To<float>([this] { return other; }, [this](float v) { other = v; }, end, duration);
    }
    void Steps(int n, float dt) {
        for (int i = 0; i < n; ++i)
            runner.Step(dt);
    }
    // Copies the text into the callback, so a temporary string may be passed in.
    std::function<void()> Note(const std::string& s) {
        return [this, s] { log.push_back(s); };
    }
};

// Room made up front: that many tweens more than there are, made, played out and made again, ask the
// heap for nothing.
TEST_F(TweenFixture, TweensWithRoomMadeForThemCostTheHeapNothing) {
    // One tween is already running, so the reserve of 3 has to come on top of it.
    Value(1.f, 1.f);
    runner.Reserve<float>(3);
    // Counted after the reserve, so that only making and playing the tweens can move the number.
    const auto before = TestSupport::AllocationCount();
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 3; ++i)
            Other(1.f, 0.5f);
        // The half-second tweens end in these steps, so the second round needs their room again.
        // The one-second tween ends in the first round too, at 2 * 0.5.
        Steps(2, 0.5f);
    }
    EXPECT_EQ(TestSupport::AllocationCount(), before);
    EXPECT_EQ(runner.ActiveCount(), 0);
}

// A state used again, with the room its callbacks had, calls none of the ones set before; and a tween
// that sets none allocates nothing once a state with callbacks has been freed.
TEST_F(TweenFixture, AStateUsedAgainKeepsNoCallbackOfTheTweenBefore) {
    Value(1.f, 0.5f).OnStart(Note("start")).OnComplete(Note("complete")).OnKill(Note("kill"));
    Steps(2, 0.5f);
    // Start, complete and kill have each run once. The later check for 3 entries rests on this
    // count.
    ASSERT_EQ(log.size(), 3u);
    const auto before = TestSupport::AllocationCount();
    // Sets no callbacks. A fourth log entry would mean that one left from the tween before had
    // run.
    Tween again = Value(2.f, 0.5f);
    Steps(2, 0.5f);
    EXPECT_EQ(TestSupport::AllocationCount(), before);
    EXPECT_FALSE(again.IsActive());
    EXPECT_FLOAT_EQ(value, 2.f);
    EXPECT_EQ(log.size(), 3u) << "the freed state's callbacks are gone";
    // A callback set on a state used again must still run, so clearing the old ones may not
    // disable new ones.
    Value(3.f, 0.5f).OnComplete(Note("again"));
    Steps(2, 0.5f);
    EXPECT_EQ(log.back(), "again");
}

TEST_F(TweenFixture, ATweenEasesWithOutQuadByDefaultAndIsKilledAtItsEnd) {
    // No SetEase here: halfway through, the default ease has covered 0.75 of the way from 0 to 10.
    // Linear would give 5.
    Tween t = Value(10, 1).OnStart(Note("start")).OnComplete(Note("complete")).OnKill(Note("kill"));
    EXPECT_TRUE(t.IsPlaying());
    runner.Step(0.5f);
    EXPECT_FLOAT_EQ(value, 7.5f); // 1 - (1 - 0.5)^2
    runner.Step(0.5f);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_FALSE(t.IsActive());
    // Completion is reported before the kill, and both happen within the step that reaches the
    // end.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_EQ(runner.ActiveCount(), 0);
}

TEST_F(TweenFixture, EasesHitTheirEndsAndBackOvershoots) {
    for (EEase e : {EEase::Linear, EEase::OutQuad, EEase::InOutQuad, EEase::InOutSine, EEase::OutBack,
                    EEase::InOutBack, EEase::OutBounce, EEase::InBounce, EEase::OutExpo}) {
        // Exact ends matter for the overshooting and bouncing curves as well: a tween must start
        // at its start value and land on its end value, whatever happens between.
        EXPECT_FLOAT_EQ(Ease::Evaluate(e, 0), 0);
        EXPECT_FLOAT_EQ(Ease::Evaluate(e, 1), 1);
    }
    EXPECT_GT(Ease::Evaluate(EEase::OutBack, 0.7f), 1.0f);
    EXPECT_FLOAT_EQ(Ease::Evaluate(EEase::InOutSine, 0.5f), 0.5f);
}

// The timeline is: value 0 to 1 over 0..1, other 0 to 2 over 0..2, a wait over 2..3, the callback
// at 3, and value back to 0 over 3..4. The joined tween starts together with the one appended
// before it, and the next append waits for the longer of them, which makes the duration 4.
TEST_F(TweenFixture, SequenceAppendsJoinsWaitsAndCalls) {
    Sequence s = runner.NewSequence();
    s.Append(Value(1, 1).SetEase(EEase::Linear))
        .Join(Other(2, 2).SetEase(EEase::Linear))
        .AppendInterval(1)
        .AppendCallback(Note("cb"))
        .Append(Value(0, 1).SetEase(EEase::Linear));
    s.OnComplete(Note("done"));
    EXPECT_FLOAT_EQ(s.Duration(), 4);
    runner.Step(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FLOAT_EQ(other, 0.5f);
    runner.Step(1.0f); // 1.5: first done, joined one still going
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FLOAT_EQ(other, 1.5f);
    runner.Step(1.0f); // 2.5: in the interval (it starts after the longer of the two)
    EXPECT_FLOAT_EQ(other, 2);
    EXPECT_TRUE(log.empty());
    runner.Step(0.75f); // 3.25: callback at 3, then the last tween from 1
    EXPECT_EQ(log, (std::vector<std::string>{"cb"}));
    // The last tween takes its start value when its turn comes, not when it is made. It was made
    // while value was 0, yet it runs from 1 and stands at 1 - 0.25.
    EXPECT_FLOAT_EQ(value, 0.75f);
    // Ends at 4.25, past the duration. The surplus must not carry value beyond its end.
    runner.Step(1);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"cb", "done"}));
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(runner.ActiveCount(), 0) << "members die with their sequence";
}

// One loop lasts 0.4 + 0.4 + 0.2 = 1 second: up to 150, back to 100, then a wait. The checks at
// 0.2, 0.6 and 1.2 each fall halfway through a move, hence 125 three times.
TEST_F(TweenFixture, InfiniteLoopsRestartFromTheValuesTheyStartedWith) {
    value = 100;
    Sequence s = runner.NewSequence();
    s.Append(Value(150, 0.4f).SetEase(EEase::Linear))
        .Append(Value(100, 0.4f).SetEase(EEase::Linear))
        .AppendInterval(0.2f);
    s.SetLoops(-1).OnStepComplete(Note("loop"));
    runner.Step(0.2f);
    EXPECT_NEAR(value, 125, 1e-3f);
    runner.Step(0.4f);
    EXPECT_NEAR(value, 125, 1e-3f); // on the way back
    runner.Step(0.6f);              // 1.2: 0.2 into the second loop
    EXPECT_NEAR(value, 125, 1e-3f);
    EXPECT_EQ(log, (std::vector<std::string>{"loop"}));
    // Goes on from 1.2 to 4.2, so loops end at 2, 3 and 4 and the log grows from 1 entry to 4. The
    // 0.2 past the last end keeps rounding in the 0.1 steps from changing the count.
    Steps(30, 0.1f);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(TweenFixture, AnEndlessTweenKeepsItsPhaseOverManyLoops) {
    int loops = 0;
    Value(1, 1).SetEase(EEase::Linear).SetLoops(-1).OnStepComplete([&] { ++loops; });
    // A step of 0.25 is exact in a float, so any drift would come from how the runner keeps its
    // time. The first 40000 steps fill 10000 loops, and the last one leaves value at 0.25.
    Steps(40001, 0.25f); // 10000 loops and a quarter
    EXPECT_EQ(loops, 10000);
    EXPECT_NEAR(value, 0.25f, 1e-5f);
}

TEST_F(TweenFixture, DelayPostponesTheStartAndTheStartValue) {
    Tween t = Value(10, 1).SetEase(EEase::Linear).SetDelay(0.5f).OnStart(Note("start"));
    runner.Step(0.25f);
    EXPECT_TRUE(log.empty());
    value = 6; // changed during the delay: the tween starts from here
    // Reaches 0.75 in all. The 0.25 left over after the delay is played in the same step, giving 6
    // + 0.25 * 4 = 7.
    runner.Step(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    EXPECT_FLOAT_EQ(value, 7); // 0.25 into 6 -> 10
    EXPECT_TRUE(t.IsActive());
}

// One way to end a tween from 0 to 10 that is halfway through, with what must hold afterwards.
struct EndCase {
    // Used as the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // A plain function pointer: only lambdas without captures fit.
    void (*act)(Tween&);
    bool autoKill;
    float expectedValue;
    std::vector<std::string> expectedLog;
    bool activeAfter;
};

class TweenEndTest : public TweenFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TweenEndTest, KillAndCompleteRunTheRightCallbacks) {
    const EndCase& c = GetParam();
    Tween t = Value(10, 1)
                  .SetEase(EEase::Linear)
                  .SetAutoKill(c.autoKill)
                  .OnComplete(Note("complete"))
                  .OnKill(Note("kill"));
    // Linear and half done, so value is 5. Cases that complete must jump to 10, and the others
    // must leave 5 in place.
    runner.Step(0.5f);
    c.act(t);
    EXPECT_FLOAT_EQ(value, c.expectedValue);
    EXPECT_EQ(log, c.expectedLog);
    EXPECT_EQ(t.IsActive(), c.activeAfter);
    runner.Step(1); // nothing more happens either way
    EXPECT_EQ(log, c.expectedLog);
}

// Kill and Complete differ in value and callbacks: a plain kill stays at 5 and logs only the kill,
// while completing jumps to 10 first. Without auto-kill a completed tween stays active, so its
// kill callback does not run.
INSTANTIATE_TEST_SUITE_P(
    Cases, TweenEndTest,
    ::testing::Values(
        EndCase{"Kill", [](Tween& t) { t.Kill(); }, true, 5, {"kill"}, false},
        EndCase{"KillComplete", [](Tween& t) { t.Kill(true); }, true, 10, {"complete", "kill"}, false},
        EndCase{"Complete", [](Tween& t) { t.Complete(); }, true, 10, {"complete", "kill"}, false},
        EndCase{"CompleteSilently", [](Tween& t) { t.Complete(false); }, true, 10, {"kill"}, false},
        EndCase{"CompleteKept", [](Tween& t) { t.Complete(false); }, false, 10, {}, true},
        EndCase{"Pause", [](Tween& t) { t.Pause(); }, true, 5, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenFixture, CompletingASequenceWithoutCallbacksSkipsItsInnerCallbacks) {
    Sequence s = runner.NewSequence();
    s.Append(Value(1, 1)).AppendCallback(Note("inner")).Append(Value(3, 1));
    s.SetAutoKill(false).OnComplete(Note("complete"));
    runner.Step(0.1f);
    // At 0.1 of 2 seconds the first tween is still running. The jump has to apply both tweens in
    // order to end on 3, yet pass over the callback between them.
    s.Complete(false);
    EXPECT_FLOAT_EQ(value, 3);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(s.IsActive());
    EXPECT_FALSE(s.IsPlaying());

    // A kept sequence plays again from the start, with its start values.
    value = 42;
    // Writes the start value at once, before any step: 42 gives way to 0.
    s.Restart();
    EXPECT_FLOAT_EQ(value, 0);
    // Covers the full 2 seconds in one step, and the inner callback must still run before the
    // completion.
    runner.Step(2);
    EXPECT_FLOAT_EQ(value, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "complete"}));
}

TEST_F(TweenFixture, AZeroDeltaFreezesEverything) {
    Value(10, 1).SetDelay(0.1f).OnComplete(Note("complete"));
    Sequence s = runner.NewSequence();
    s.AppendInterval(0.5f).AppendCallback(Note("cb"));
    // Even a hundred steps of zero length use up neither the delay nor the interval.
    Steps(100, 0);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_TRUE(log.empty());
    // The delayed tween and the sequence are the two.
    EXPECT_EQ(runner.ActiveCount(), 2);
}

TEST_F(TweenFixture, ALinkedTweenDiesWithItsObjectAndItsKillMayDestroyAgain) {
    Scene scene;
    const ObjectHandle unit = scene.Create("unit");
    int sets = 0;
    Tween t = scene.Tweens()
                  .To<float>([] { return 1.0f; }, [&](float) { ++sets; }, 0, 1)
                  .SetLink(scene, unit)
                  .OnComplete([&] { log.push_back("complete"); })
                  .OnKill([&] {
                      log.push_back("kill");
                      scene.Destroy(unit); // already dead: must be harmless
                  });
    scene.Tweens().Step(0.25f);
    // The first step writes once. This is the count that must stand still after the destruction.
    EXPECT_EQ(sets, 1);
    scene.Destroy(unit);
    scene.Tweens().Step(0.25f);
    EXPECT_EQ(sets, 1) << "no write after the target died";
    // The object's death is a kill and not a completion, so OnComplete stays silent. A single
    // entry also shows that destroying again from inside the callback does not run the kill twice.
    EXPECT_EQ(log, (std::vector<std::string>{"kill"}));
    EXPECT_FALSE(t.IsActive());
    scene.FlushDestroyed();
}

// A tween that destroys an object at its end does so as it completes or is killed, after the
// callbacks, and not when completed by hand without callbacks while it is kept.
TEST_F(TweenFixture, ATweenDestroysItsObjectAtItsEnd) {
    Scene scene;
    // One way for the tween to end, and whether the object must be gone right after it.
    struct Case {
        const char* name;
        void (*end)(Scene&, Tween&);
        bool autoKill;
        bool destroyed;
    };
    const Case cases[] = {
        {"played out", [](Scene& s, Tween&) { s.Tweens().Step(2.f); }, true, true},
        {"killed", [](Scene&, Tween& t) { t.Kill(); }, true, true},
        {"completed", [](Scene&, Tween& t) { t.Complete(); }, true, true},
        {"completed without callbacks, then killed", [](Scene&, Tween& t) { t.Complete(false); }, true, true},
        {"completed without callbacks and kept", [](Scene&, Tween& t) { t.Complete(false); }, false, false},
    };
    for (const Case& c : cases) {
        const ObjectHandle o = scene.Create("unit");
        // The tween lasts 1 second and gets 0.25 before the end under test, so the object is first
        // seen alive with its tween running.
        Tween t = scene.Tweens()
                      .To<float>([] { return 1.0f; }, [](float) {}, 0, 1)
                      .SetAutoKill(c.autoKill)
                      .OnComplete([&] { EXPECT_TRUE(scene.Exists(o)) << c.name << ": callbacks first"; })
                      .DestroyAtEnd(scene, o);
        scene.Tweens().Step(0.25f);
        EXPECT_TRUE(scene.Exists(o)) << c.name;
        c.end(scene, t);
        // Checked before FlushDestroyed, so Exists must already turn false when the object is
        // destroyed, not when it is flushed.
        EXPECT_EQ(!scene.Exists(o), c.destroyed) << c.name;
        scene.Destroy(o);
        // The completion callback refers to this round's c and o, so the tween must be finished
        // before they go out of scope. This matters for the kept case, which is still active here.
        t.Kill();
        scene.Tweens().Step(0.f);
        scene.FlushDestroyed();
    }
}

// A tween of a component's value goes through the component's getter and setter, from the value at the
// start, and sets nothing on an object that is gone, even when completed by hand.
TEST_F(TweenFixture, AComponentTweenSetsItsValueWhileItsObjectLives) {
    class Dial final : public ComponentOf<Dial> {
    public:
        float Level() const { return level; }
        void SetLevel(float v) {
            // Counting calls reveals a write even if it would store the same number.
            level = v;
            ++sets;
        }
        float level = 2;
        int sets = 0;
    };
    Scene scene;
    const ObjectHandle o = scene.Create("dial");
    Dial& d = scene.Get(o)->AddComponent<Dial>();
    Tween t = scene.Tweens().To(d, &Dial::Level, &Dial::SetLevel, 0.f, 1).SetEase(EEase::Linear);
    scene.Tweens().Step(0.5f);
    // Starts from the component's own 2 and heads for 0, so half a second gives 1.
    EXPECT_FLOAT_EQ(d.level, 1.f);
    scene.Destroy(o);
    t.Complete();
    // Still reads d after the Destroy, which is why the flush comes last.
    EXPECT_EQ(d.sets, 1) << "nothing set once the object is gone";
    EXPECT_FALSE(t.IsActive());
    scene.FlushDestroyed();
}

TEST_F(TweenFixture, ObjectTweensMoveScaleAndRotate) {
    Scene scene;
    const ObjectHandle o = scene.Create("o");
    ObjectTweens::Move(scene, o, {4, 0, 0}, 1).SetEase(EEase::Linear);
    ObjectTweens::Scale(scene, o, {3, 3, 1}, 1).SetEase(EEase::Linear);
    ObjectTweens::Rotate(scene, o, 90, 1).SetEase(EEase::Linear);
    scene.Tweens().Step(0.5f);
    // Each tween starts from the new object's defaults: position 0 to 4 gives 2, scale 1 to 3
    // gives 2, and rotation 0 to 90 gives 45.
    EXPECT_EQ(scene.Get(o)->Position(), (Vec3{2, 0, 0}));
    EXPECT_EQ(scene.Get(o)->LocalScale(), (Vec3{2, 2, 1}));
    EXPECT_FLOAT_EQ(scene.Get(o)->LocalRotation(), 45);
}

TEST_F(TweenFixture, CallbacksMayKillAndCreateTweensWhileStepping) {
    // Declared before first, because the callback refers to it and it is filled in only
    // afterwards.
    Tween second;
    Tween first = Value(1, 1).OnComplete([&] {
        second.Kill();
        Other(5, 1).SetEase(EEase::Linear);
    });
    second = Value(2, 5).OnKill(Note("second killed"));
    // The first tween ends in this step, and its callback kills a tween and adds another while the
    // runner is still going through them.
    runner.Step(1);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(log, (std::vector<std::string>{"second killed"}));
    EXPECT_FLOAT_EQ(other, 0) << "made during a step: first stepped in the next";
    runner.Step(0.5f);
    EXPECT_FLOAT_EQ(other, 2.5f);
}

TEST_F(TweenFixture, KilledHandlesAreInertEvenAfterTheirSlotIsReused) {
    Tween old = Value(1, 1);
    old.Kill();
    // Lets the runner make a pass after the kill without moving time, before the new tween is
    // made.
    runner.Step(0);
    Tween fresh = Other(1, 1);
    old.Complete();
    old.SetDelay(3);
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsActive());
    runner.Step(0.5f);
    // The default ease gives 1 - 0.5 * 0.5 = 0.75. Had the old handle reached the new tween, the
    // completion would have left 1, or the delay would have held it at 0.
    EXPECT_FLOAT_EQ(other, 0.75f);
    EXPECT_FLOAT_EQ(value, 0);
}

TEST_F(TweenFixture, AHandleKeptAsAnIdComesBackFromItsRunner) {
    const Tween t = Value(1, 1);
    const Tween::Id id = t;
    // An Id does not hold the runner, so it has to be given one to become a usable handle again.
    // The kill below works through such a handle.
    EXPECT_EQ(id.Of(runner), t);
    id.Of(runner).Kill();
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tween::Id(Tween{}).Of(runner), Tween{}) << "no tween, no runner";
    EXPECT_EQ(Tween::Id{}.Of(runner), Tween{});
}

} // namespace
} // namespace Engine
