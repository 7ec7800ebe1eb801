/*
 * Runs a headless App with a counting game, a hook in each phase, a log line per frame and fifty
 * looping tasks, and compares the allocation count before and after a stretch of warm frames. The
 * counters at the end prove that this work really ran, since an idle loop would pass the
 * allocation check too. Log, scheduler and dispatcher outlive the App, so the test restores or
 * empties them before it ends.
 */
#include "engine/App/App.h"
#include "engine/App/HeadlessBackend.h"
#include "engine/App/IGame.h"
#include "engine/LogStream.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Tasks/Task.h"
#include "engine/Tasks/Waits.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Engine;

namespace {

struct CountingGame : IGame {
    int Updates = 0;
    void Update() override { ++Updates; }
    void OnPause(bool) override {}
};

// Loops for ever through three kinds of wait, adding one tick per cycle after the first. It holds
// the counter by reference, so the counter must outlive the task.
Task<> Ticker(int& ticks) {
    for (;;) {
        co_await NextFrame();
        ++ticks;
        co_await Delay(0.05f);
        co_await DelayUnscaled(0.02f);
    }
}

} // namespace

// The loop itself, its hooks, a log line and tasks cycling through the frame waits:
// once warm, a frame allocates nothing.
TEST(SteadyLoop, AWarmFrameOfTheLoopAllocatesNothing) {
    App app(std::make_unique<HeadlessBackend>());
    CountingGame game;
    app.SetGame(&game);
    int calls = 0;
    for (EFramePhase phase : AllFramePhases)
        app.AddHook(phase, [&calls] { ++calls; });
    const bool echo = LogStream::Echo();
    LogStream::SetEcho(false);
    int lines = 0;
    const int sub = LogStream::Subscribe([&lines](auto, auto, auto) { ++lines; });
    app.AddHook(EFramePhase::GameUpdate,
                [] { LogStream::Write(ELogType::Log, "[ResolveCombatSys] UnitA :1 UnitB:2"); });
    int ticks = 0;
    std::vector<Task<>> tasks;
    for (int i = 0; i < 50; ++i)
        tasks.push_back(Ticker(ticks));

    // These frames let buffers grow to their working size, so growth is not counted against the
    // steady frames.
    for (int i = 0; i < 30; ++i)
        app.Frame(1.0 / 60.0);
    const std::size_t before = TestSupport::AllocationCount();
    for (int i = 0; i < 120; ++i)
        app.Frame(1.0 / 60.0);
    // Compared before any other check, so that nothing but the 120 frames falls between the two
    // readings.
    EXPECT_EQ(TestSupport::AllocationCount(), before);

    // The 150 frames of 1/60 s span 2.5 s, and a cycle waits 0.05 s, 0.02 s and a frame, so ten
    // ticks per task leaves ample room for rounding up to whole frames.
    EXPECT_GT(ticks, 50 * 10);
    EXPECT_EQ(game.Updates, 150);
    EXPECT_EQ(lines, 150);
    LogStream::Unsubscribe(sub);
    LogStream::SetEcho(echo);
    Scheduler::Reset();
    MainThreadDispatcher::Clear();
}
