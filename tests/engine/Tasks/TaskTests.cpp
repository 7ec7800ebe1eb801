/*
 * Drives coroutine tasks by hand, frame by frame, and checks when they resume and how they end. A
 * task runs at once up to its first wait; after that it moves on when Scheduler::Pump is called
 * after time has advanced. Results, exceptions and cancellation pass from a task to its awaiter,
 * and a fault that nobody looks at goes to the log. Scheduler and Time are shared state, so the
 * fixture resets both after each test.
 */
#include "engine/Tasks/Task.h"
#include "engine/Tasks/TaskOwner.h"
#include "engine/Tasks/TaskSource.h"
#include "engine/Tasks/Waits.h"
#include "engine/Time.h"
#include "tests/engine/TestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using EngineTests::LogCapture;

namespace {

class TaskTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    // Tasks are cancelled here, before the fixture's members go, because a coroutine still waiting
    // may refer to the closures held in them.
    void TearDown() override {
        Scheduler::Reset();
        Time::Reset();
    }
    // One frame as the loop runs it: time advances, then tasks resume.
    static void Frame(double dt = 1.0 / 60.0) {
        Time::Advance(dt);
        Scheduler::Pump();
    }
    static void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i)
            Frame(dt);
    }

    // Starts a coroutine lambda and keeps the closure alive for the whole test: a
    // coroutine reads its captures through the closure, which must outlive it.
    template <class F> auto Start(F body) {
        auto kept = std::make_shared<F>(std::move(body));
        _closures.push_back(kept);
        return (*kept)();
    }

    LogCapture log;
    std::vector<std::string> trace;

private:
    // Stored as void so closures of different types fit in one list; shared_ptr still runs the
    // right destructor.
    std::vector<std::shared_ptr<void>> _closures;
};

// Logs one entry per step and a last one when done: two steps give a0 on the call, a1 after one
// frame and "a done" after two. The trace is a reference and must outlive the task; the name is
// copied into it.
Task<> Steps(std::vector<std::string>& trace, std::string name, int steps) {
    for (int i = 0; i < steps; ++i) {
        trace.push_back(name + std::to_string(i));
        co_await NextFrame();
    }
    trace.push_back(name + " done");
}

// With frames at 0 there is nothing to wait for, and the task is finished when the call returns.
Task<int> AnswerAfter(int frames, int value) {
    for (int i = 0; i < frames; ++i)
        co_await NextFrame();
    co_return value;
}

// The exception is stored in the task, not thrown at the caller; with frames at 0 the task is
// returned already faulted.
Task<int> FailAfter(int frames) {
    for (int i = 0; i < frames; ++i)
        co_await NextFrame();
    throw std::runtime_error("went wrong");
    co_return 0;
}

// Records its destruction, so tests can see a cancelled frame's locals go.
struct Flag {
    bool& Set;
    ~Flag() { Set = true; }
};

} // namespace

TEST_F(TaskTest, StartsEagerlyAndResumesInOrderOnceAFrame) {
    auto a = Steps(trace, "a", 2);
    auto b = Steps(trace, "b", 1);
    EXPECT_EQ(trace, (std::vector<std::string>{"a0", "b0"}));
    Scheduler::Pump(); // same frame: nothing is due yet
    EXPECT_EQ(trace.size(), 2u);
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"a0", "b0", "a1", "b done"}));
    Frame();
    EXPECT_EQ(trace.back(), "a done");
    EXPECT_EQ(a.Status(), ETaskStatus::Succeeded);
    EXPECT_EQ(Scheduler::WaitingCount(), 0u);
}

TEST_F(TaskTest, ResultsReachTheAwaiterAndSynchronousTasksNeedNoFrame) {
    auto outer = Start([&]() -> Task<int> {
        const int now = co_await AnswerAfter(0, 1); // done before it is awaited
        const int later = co_await AnswerAfter(2, 10);
        co_return now + later;
    });
    EXPECT_FALSE(outer.IsDone());
    Frames(2);
    ASSERT_EQ(outer.Status(), ETaskStatus::Succeeded);
    EXPECT_EQ(outer.Result(), 11);
}

TEST_F(TaskTest, ExceptionsTravelToTheAwaiterAndAreNotReportedWhenCaught) {
    auto outer = Start([&]() -> Task<std::string> {
        try {
            co_await FailAfter(1);
        } catch (const std::runtime_error& e) {
            co_return std::string("caught ") + e.what();
        }
        co_return "not reached";
    });
    Frame();
    EXPECT_EQ(outer.Result(), "caught went wrong");
    EXPECT_EQ(log.Count(ELogType::Exception), 0u);
}

TEST_F(TaskTest, AFaultNobodyLooksAtIsReportedOnceOnTheLog) {
    // Dropping the handle does not stop the task; it faults one frame later and gives the single
    // report.
    FailAfter(1); // fire and forget
    auto kept = FailAfter(0);
    Frames(2);
    EXPECT_EQ(log.Count(ELogType::Exception), 1u);
    EXPECT_THROW(kept.Result(), std::runtime_error); // looked at: no second report
    // Releases the handle; since Result has been called, the fault counts as seen and the log
    // stays at one.
    kept = {};
    EXPECT_EQ(log.Count(ELogType::Exception), 1u);
    EXPECT_EQ(log.Lines.at(0).Message, "went wrong");
}

TEST_F(TaskTest, ScaledDelaysFollowTheTimeScaleAndUnscaledOnesDoNot) {
    bool scaledDone = false;
    bool unscaledDone = false;
    Start([&]() -> Task<> {
        co_await Delay(0.5f);
        scaledDone = true;
    });
    Start([&]() -> Task<> {
        co_await DelayUnscaled(0.5f);
        unscaledDone = true;
    });
    Time::SetScale(0);
    Frames(60, 0.1); // six real seconds, no game time
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(unscaledDone);
    Time::SetScale(1);
    // Four frames of 0.1 s make 0.4 s of game time, short of 0.5; the fifth completes it. The
    // frames at scale 0 added nothing.
    Frames(4, 0.1);
    EXPECT_FALSE(scaledDone);
    Frame(0.1);
    EXPECT_TRUE(scaledDone);
}

TEST_F(TaskTest, DelaysAlwaysTakeAtLeastOneFrame) {
    struct Case {
        float Seconds;
        int Frames;
    };
    // Zero and negative delays still wait one frame. At 1/60 s a frame, 0.04 s is not reached
    // after two frames (0.033) but is after three (0.05).
    for (const Case& c : {Case{0.0f, 1}, Case{-1.0f, 1}, Case{0.04f, 3}}) {
        int resumedAt = -1;
        int frame = 0;
        Start([&]() -> Task<> {
            co_await Delay(c.Seconds);
            resumedAt = frame;
        });
        while (resumedAt < 0 && frame < 10) {
            ++frame;
            Frame();
        }
        EXPECT_EQ(resumedAt, c.Frames) << c.Seconds;
    }
}

TEST_F(TaskTest, WaitUntilChecksAtOnceThenOncePerFrame) {
    int checks = 0;
    bool ready = false;
    bool done = false;
    Start([&]() -> Task<> {
        co_await WaitUntil([&] {
            ++checks;
            return ready;
        });
        done = true;
    });
    EXPECT_EQ(checks, 1);
    Frames(3);
    EXPECT_EQ(checks, 4);
    EXPECT_FALSE(done);
    ready = true;
    Frame();
    EXPECT_TRUE(done);
    bool instant = false;
    Start([&]() -> Task<> {
        co_await WaitUntil([] { return true; });
        instant = true;
    });
    EXPECT_TRUE(instant);
}

TEST_F(TaskTest, WaitUntilPredicateExceptionsFaultTheTask) {
    int calls = 0;
    auto t = Start([&]() -> Task<> {
        co_await WaitUntil([&]() -> bool {
            // The first check runs inside the call and returns false; the second runs in the pump,
            // so the exception must end up in the task and not escape from Frame.
            if (++calls > 1) throw std::runtime_error("bad predicate");
            return false;
        });
    });
    Frame();
    EXPECT_EQ(t.Status(), ETaskStatus::Faulted);
    EXPECT_THROW(t.Result(), std::runtime_error);
}

TEST_F(TaskTest, CancellingASuspendedTaskEndsItAtOnceAndFreesItsLocals) {
    bool freed = false;
    bool resumed = false;
    auto t = Start([&]() -> Task<> {
        Flag flag{freed};
        co_await Delay(1.0f);
        resumed = true;
    });
    t.Cancel();
    // No frame has run since Cancel, so the locals were destroyed inside that call.
    EXPECT_TRUE(freed);
    EXPECT_EQ(t.Status(), ETaskStatus::Cancelled);
    EXPECT_THROW(t.Result(), TaskCancelled);
    // Two seconds of frames, well past the one second delay, in which a leftover wait would have
    // resumed.
    Frames(120);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(Scheduler::WaitingCount(), 0u);
    t.Cancel(); // twice is harmless
}

TEST_F(TaskTest, TheAwaiterOfACancelledTaskGetsTaskCancelledInTheNextFrame) {
    auto child = AnswerAfter(100, 1);
    std::string outcome;
    auto parent = Start([&]() -> Task<> {
        try {
            co_await child;
            outcome = "result";
        } catch (const TaskCancelled&) {
            outcome = "cancelled";
        }
    });
    child.Cancel();
    EXPECT_EQ(outcome, "");
    Frame();
    EXPECT_EQ(outcome, "cancelled");
    EXPECT_EQ(parent.Status(), ETaskStatus::Succeeded);
}

TEST_F(TaskTest, CancellingTheAwaiterLeavesTheAwaitedTaskRunning) {
    auto child = AnswerAfter(2, 5);
    auto parent = Start([&]() -> Task<int> { co_return co_await child; });
    parent.Cancel();
    Frames(2);
    EXPECT_EQ(parent.Status(), ETaskStatus::Cancelled);
    EXPECT_EQ(child.Result(), 5);
}

TEST_F(TaskTest, ATaskThatCancelsItselfStopsAtItsNextWait) {
    Task<> self;
    bool afterCancel = false;
    bool afterWait = false;
    self = Start([&]() -> Task<> {
        // Waits first so that Start returns and self is assigned before the body uses it.
        co_await NextFrame();
        self.Cancel();
        afterCancel = true; // still running: the frame cannot be destroyed under itself
        co_await NextFrame();
        afterWait = true;
    });
    Frames(3);
    EXPECT_TRUE(afterCancel);
    EXPECT_FALSE(afterWait);
    EXPECT_EQ(self.Status(), ETaskStatus::Cancelled);
}

TEST_F(TaskTest, CancellingAnotherTaskFromInsideAPumpIsSafe) {
    auto victim = Steps(trace, "v", 5);
    auto killer = Start([&]() -> Task<> {
        co_await NextFrame();
        // By now the victim, started earlier, has run in this pump and waits again, while the
        // bystander is still to come. Cancelling must not upset the pump under way.
        victim.Cancel();
    });
    auto bystander = Steps(trace, "b", 1);
    Frames(2);
    EXPECT_EQ(victim.Status(), ETaskStatus::Cancelled);
    EXPECT_EQ(bystander.Status(), ETaskStatus::Succeeded);
    EXPECT_EQ(killer.Status(), ETaskStatus::Succeeded);
}

TEST_F(TaskTest, TaskOwnerCancelsWhatItOwnsWhenDestroyed) {
    bool resumed = false;
    Task<> kept;
    {
        TaskOwner owner;
        kept = owner.Own(Start([&]() -> Task<> {
            co_await Delay(0.1f);
            resumed = true;
        }));
        owner.Own(AnswerAfter(0, 1)); // already finished: nothing to hold
        EXPECT_EQ(owner.Count(), 1u);
    }
    Frames(30);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(kept.Status(), ETaskStatus::Cancelled);
}

TEST_F(TaskTest, TwoTasksCannotAwaitTheSameRunningTask) {
    auto shared = AnswerAfter(3, 1);
    auto first = Start([&]() -> Task<int> { co_return co_await shared; });
    auto second = Start([&]() -> Task<int> { co_return co_await shared; });
    // A running task has room for one awaiter. The second attempt faults the task that made it and
    // leaves the first undisturbed.
    EXPECT_EQ(second.Status(), ETaskStatus::Faulted);
    EXPECT_THROW(second.Result(), std::logic_error);
    Frames(3);
    EXPECT_EQ(first.Result(), 1);
    auto late = Start([&]() -> Task<int> { co_return co_await shared; }); // finished: fine
    EXPECT_EQ(late.Result(), 1);
}

TEST_F(TaskTest, MoveOnlyResultsMoveOutOfATemporary) {
    auto make = []() -> Task<std::unique_ptr<int>> {
        co_await NextFrame();
        co_return std::make_unique<int>(7);
    };
    int got = 0;
    Start([&]() -> Task<> {
        auto p = co_await make();
        got = *p;
    });
    Frame();
    EXPECT_EQ(got, 7);
}

TEST_F(TaskTest, ResetCancelsEverythingWaitingIncludingChains) {
    bool freed = false;
    auto inner = [&]() -> Task<> {
        Flag flag{freed};
        co_await Delay(100.0f);
    };
    auto outer = Start([&]() -> Task<> { co_await inner(); });
    // Outer waits on inner and not on a frame itself, so it must be reached through the chain.
    Scheduler::Reset();
    EXPECT_TRUE(freed);
    EXPECT_EQ(outer.Status(), ETaskStatus::Cancelled);
    EXPECT_EQ(Scheduler::WaitingCount(), 0u);
}

TEST_F(TaskTest, ResultOfARunningOrEmptyTaskIsAnError) {
    auto t = AnswerAfter(1, 1);
    EXPECT_THROW(t.Result(), std::logic_error);
    EXPECT_THROW(Task<int>{}.Result(), std::logic_error);
    EXPECT_FALSE(Task<int>{}.IsValid());
}

TEST_F(TaskTest, ATaskSourceIsFinishedFromOutsideAndResumesItsAwaiterInTheFrameUpdate) {
    TaskSource<int> answer;
    TaskSource<> failure;
    TaskSource<> cancelled;
    std::vector<std::string> got;
    // Kept in a named variable because its coroutines read captures through it; the name is passed
    // by value so each task has its own.
    auto wait = [&](auto& source, std::string name) -> Task<> {
        try {
            // A TaskSource without a type yields no value to print, so the branches must be split
            // at compile time for both to build.
            if constexpr (std::is_same_v<std::decay_t<decltype(source)>, TaskSource<int>>)
                got.push_back(name + "=" + std::to_string(co_await source.Task()));
            else {
                co_await source.Task();
                got.push_back(name + " ok");
            }
        } catch (const TaskCancelled&) {
            got.push_back(name + " cancelled");
        } catch (const std::exception& e) {
            got.push_back(name + " " + e.what());
        }
    };
    auto a = wait(answer, "answer");
    auto b = wait(failure, "failure");
    auto c = wait(cancelled, "cancelled");
    EXPECT_TRUE(answer.SetResult(42));
    // The first outcome stands; a later attempt returns false and changes nothing, as 42 in the
    // result shows.
    EXPECT_FALSE(answer.SetResult(43));
    EXPECT_TRUE(failure.SetException(std::make_exception_ptr(std::runtime_error("refused"))));
    EXPECT_TRUE(cancelled.SetCancelled());
    EXPECT_FALSE(cancelled.SetResult());
    EXPECT_TRUE(got.empty()); // nothing resumes outside the frame update
    Frame();
    EXPECT_EQ(got, (std::vector<std::string>{"answer=42", "failure refused", "cancelled cancelled"}));
}

TEST_F(TaskTest, APredicateThatOwnsStateIsReleasedOnceWhenItsTaskEnds) {
    auto owned = std::make_shared<int>(0);
    auto waitOn = [](std::shared_ptr<int> p) -> Task<> {
        const auto ready = [p] { return *p == 1; };
        co_await WaitUntil(ready);
    };
    auto cancelled = waitOn(owned);
    auto finished = waitOn(owned);
    // One holder here plus two tasks with three each makes 7. Cancelling one task drops its three,
    // leaving 4.
    EXPECT_EQ(owned.use_count(), 7); // ours; per task a parameter, the named lambda and its copy
    cancelled.Cancel();
    EXPECT_EQ(owned.use_count(), 4);
    *owned = 1;
    Frame();
    EXPECT_EQ(finished.Status(), ETaskStatus::Succeeded);
    // The finished handle still exists here, so the coroutine's contents are freed when the task
    // ends, not when its handle goes.
    EXPECT_EQ(owned.use_count(), 1);
}

TEST_F(TaskTest, ResetFromInsideATaskCancelsTheOthersAndKeepsThePumpSound) {
    auto before = Steps(trace, "before", 5);
    auto resetter = Start([&]() -> Task<> {
        co_await NextFrame();
        // The reset comes in the middle of a pump: before has run and waits again, after is still
        // due, and both are cancelled. The task calling it is running and not waiting, so it goes
        // on and can wait for another frame.
        Scheduler::Reset();
        trace.push_back("reset done");
        co_await NextFrame();
        trace.push_back("resetter resumed");
    });
    auto after = Steps(trace, "after", 5);
    Frames(3);
    EXPECT_EQ(before.Status(), ETaskStatus::Cancelled); // it had already waited again
    EXPECT_EQ(after.Status(), ETaskStatus::Cancelled);  // its turn in that pump never came
    EXPECT_NE(std::find(trace.begin(), trace.end(), "before1"), trace.end());
    EXPECT_EQ(std::find(trace.begin(), trace.end(), "after1"), trace.end());
    EXPECT_EQ(resetter.Status(), ETaskStatus::Succeeded);
    EXPECT_NE(std::find(trace.begin(), trace.end(), "resetter resumed"), trace.end());
}
