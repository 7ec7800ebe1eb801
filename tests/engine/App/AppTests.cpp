/*
 * Runs the engine's App on a headless backend and checks its frame loop: phase order, scripted
 * input, pausing, quitting, tasks, hooks and error handling. HeadlessApp connects the backend, a
 * recording game and the App, and the game and the phase hooks write into one shared trace whose
 * order is compared. Run blocks until the frame count is used up or a quit arrives, so callbacks
 * are set up before it and results are read after it. Frames are numbered from 1, and each
 * advances the clock by 1/60 s.
 */
#include "engine/App/App.h"
#include "engine/App/HeadlessBackend.h"
#include "engine/App/IGame.h"
#include "engine/Input.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Tasks/Task.h"
#include "engine/Tasks/Waits.h"
#include "engine/Time.h"
#include "tests/engine/TestSupport.h"

#include <csignal>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using EngineTests::LogCapture;

namespace {

class RecordingGame : public IGame {
public:
    // Keeps a reference, so the trace has to outlive the game.
    explicit RecordingGame(std::vector<std::string>& trace) : _trace(trace) {}
    void Update() override {
        // Recorded before the callback, so an OnUpdate that throws still leaves its entry.
        _trace.push_back("Update");
        if (OnUpdate) OnUpdate();
    }
    void OnPause(bool paused) override {
        Pauses.push_back(paused);
        _trace.push_back(paused ? "Pause" : "Resume");
    }
    std::function<void()> OnUpdate;
    std::vector<bool> Pauses;

private:
    std::vector<std::string>& _trace;
};

struct HeadlessApp {
    explicit HeadlessApp(std::uint64_t frames, InputScript script = {}) {
        HeadlessOptions options;
        options.Frames = frames;
        auto backend = std::make_unique<HeadlessBackend>(options, std::move(script));
        // Taken before ownership moves to the App; the pointer is good for as long as the App
        // lives.
        Backend = backend.get();
        App = std::make_unique<Engine::App>(std::move(backend));
        App->SetGame(&Game);
    }
    // The order of these members matters: Game refers to Trace, and App, declared last, is
    // destroyed first, while the game it was given still exists.
    std::vector<std::string> Trace;
    RecordingGame Game{Trace};
    HeadlessBackend* Backend = nullptr;
    std::unique_ptr<Engine::App> App;
};

// Hooks run after the phase's own work, so an entry marks the end of its phase. They capture h by
// reference, which must therefore outlive the run.
void TracePhases(HeadlessApp& h) {
    for (EFramePhase phase : AllFramePhases)
        h.App->AddHook(phase, [&h, phase] { h.Trace.emplace_back(FramePhaseName(phase)); });
}

} // namespace

TEST(App, HeadlessRunsNFramesWithAFixedStepAndThePhasesInOrder) {
    HeadlessApp h(3);
    TracePhases(h);
    EXPECT_EQ(h.App->Run(), 0);

    // "Update" comes from the game itself and so stands before the hook of its phase, GameUpdate.
    const std::vector<std::string> frame = {"Events", "UiDispatch", "Update",   "GameUpdate", "Components",
                                            "Tasks",  "Tweens",     "Destroys", "Render"};
    std::vector<std::string> expected;
    for (int i = 0; i < 3; ++i)
        expected.insert(expected.end(), frame.begin(), frame.end());
    expected.push_back("Pause"); // the end of the run is a quit
    EXPECT_EQ(h.Trace, expected);
    EXPECT_EQ(Time::FrameCount(), 3u);
    EXPECT_FLOAT_EQ(Time::Now(), 3.0f / 60.0f);
    EXPECT_EQ(h.App->Target().Renderer, nullptr);
    EXPECT_GT(h.App->Target().Width, 0);
    EXPECT_FALSE(h.App->IsPlaying());
}

TEST(App, TasksResumeBetweenComponentsAndTweens) {
    HeadlessApp h(3);
    TracePhases(h);
    bool started = false;
    // The coroutine reaches its captures through this closure object, so body has to outlive the
    // task.
    auto body = [&]() -> Task<> {
        co_await NextFrame();
        h.Trace.push_back("task");
    };
    Task<> task;
    // The task starts in the first frame's update, and NextFrame resumes it in the second. It is
    // stored outside the callback so that it survives between frames.
    h.Game.OnUpdate = [&] {
        if (!started) task = body();
        started = true;
    };
    h.App->Run();
    const auto at = std::find(h.Trace.begin(), h.Trace.end(), "task") - h.Trace.begin();
    ASSERT_LT(at, static_cast<long>(h.Trace.size()));
    EXPECT_EQ(h.Trace[at - 1], "Components");
    EXPECT_EQ(h.Trace[at + 1], "Tasks");
    // Nine entries for the first frame, then Events, UiDispatch, Update, GameUpdate and
    // Components, put the task at index 14.
    EXPECT_EQ(at, 9 + 5); // in the second frame
}

TEST(App, PostedWorkRunsInTheEventsPhase) {
    HeadlessApp h(1);
    TracePhases(h);
    // Posted before the run, so it is waiting when the first Events phase starts and runs ahead of
    // that phase's hook.
    MainThreadDispatcher::Post([&] { h.Trace.push_back("posted"); });
    h.App->Run();
    ASSERT_GE(h.Trace.size(), 2u);
    EXPECT_EQ(h.Trace[0], "posted");
    EXPECT_EQ(h.Trace[1], "Events");
}

TEST(App, ScriptedInputIsSeenInItsFrameOnly) {
    InputScript script;
    script.PointerMove(1, 10, 20)
        .PointerDown(2, 100, 200)
        .PointerUp(4, 110, 210)
        .Key(4, SDLK_BACKQUOTE)
        .Tap(5, 1, 2);
    HeadlessApp h(6, std::move(script));
    std::vector<std::string> seen;
    h.Game.OnUpdate = [&] {
        seen.push_back(std::to_string(Time::FrameCount()) + ":" + (Input::PointerPressed() ? "P" : "") +
                       (Input::PointerReleased() ? "R" : "") + (Input::PointerHeld() ? "H" : "") +
                       (Input::KeyDown(SDLK_BACKQUOTE) ? "K" : "") + "@" +
                       std::to_string(static_cast<int>(Input::PointerX())) + "," +
                       std::to_string(static_cast<int>(Input::PointerY())));
    };
    h.App->Run();
    // A press counts as held in its own frame, giving PH, then H while it lasts. A tap presses and
    // releases in one frame, so frame 5 has P and R without H. Frame 6 keeps the position but no
    // flags.
    EXPECT_EQ(seen, (std::vector<std::string>{"1:@10,20", "2:PH@100,200", "3:H@100,200", "4:RK@110,210",
                                              "5:PR@1,2", "6:@1,2"}));
}

TEST(App, FocusLossPausesOnceAndQuitWhilePausedSendsNoSecondPause) {
    struct Case {
        const char* Name;
        InputScript Script;
        std::vector<bool> Expected;
    };
    std::vector<Case> cases;
    // The second loss in frame 2 changes nothing, the return in frame 4 resumes, and the end of
    // the run pauses again.
    cases.push_back({"lost, back, end",
                     InputScript().Focus(2, false).Focus(2, false).Focus(4, true),
                     {true, false, true}});
    cases.push_back({"lost until the end", InputScript().Focus(2, false), {true}});
    // Gaining focus while already running sends nothing; the one pause comes from the end of the
    // run.
    cases.push_back({"gained while running", InputScript().Focus(2, true), {true}});
    cases.push_back({"quit", InputScript().Quit(3), {true}});
    for (Case& c : cases) {
        HeadlessApp h(6, std::move(c.Script));
        h.App->Run();
        EXPECT_EQ(h.Game.Pauses, c.Expected) << c.Name;
    }
}

TEST(App, QuitStopsTheRunAtThatFrameAndCancelsWaitingTasks) {
    HeadlessApp h(100, InputScript().Quit(5));
    int updates = 0;
    h.Game.OnUpdate = [&] { ++updates; };
    bool resumed = false;
    auto body = [&]() -> Task<> {
        // 100 frames last under 2 s, so this wait can only end by cancellation.
        co_await Delay(1000.0f);
        resumed = true;
    };
    auto task = body();
    EXPECT_EQ(h.App->Run(), 0);
    // The quit is handled before the update of frame 5, which leaves four updates.
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(task.Status(), ETaskStatus::Cancelled);
    EXPECT_FALSE(resumed);
}

TEST(App, ExceptionsFromTheGameAndHooksAreLoggedAndTheFrameGoesOn) {
    LogCapture log;
    HeadlessApp h(2);
    h.Game.OnUpdate = [] { throw std::runtime_error("update failed"); };
    h.App->AddHook(EFramePhase::Components, [] { throw std::runtime_error("hook failed"); });
    int renders = 0;
    h.App->AddHook(EFramePhase::Render, [&] { ++renders; });
    h.App->Run();
    EXPECT_EQ(renders, 2);
    // Two throwing callbacks in two frames make four. Each is caught on its own, so Render is
    // still reached, and the game's error is logged before the Components hook's.
    ASSERT_EQ(log.Count(ELogType::Exception), 4u);
    EXPECT_EQ(log.Lines[0].Message, "update failed");
    EXPECT_EQ(log.Lines[1].Message, "hook failed");
}

TEST(App, HooksAddedOrRemovedDuringAFrameTakeEffectSafely) {
    HeadlessApp h(3);
    std::vector<std::string> calls;
    int late = 0;
    int self = 0;
    // The id is known only once AddHook returns, so the hook reads self by reference when it runs.
    self = h.App->AddHook(EFramePhase::Tweens, [&] {
        calls.push_back("self" + std::to_string(Time::FrameCount()));
        h.App->RemoveHook(self);
        h.App->AddHook(EFramePhase::Tweens,
                       [&] { calls.push_back("late" + std::to_string(Time::FrameCount())); });
        ++late;
    });
    h.App->Run();
    // The hook finishes its call after removing itself. The one it adds in frame 1 is first called
    // in frame 2.
    EXPECT_EQ(calls, (std::vector<std::string>{"self1", "late2", "late3"}));
    EXPECT_FALSE(h.App->RemoveHook(self));
    EXPECT_FALSE(h.App->RemoveHook(12345));
}

TEST(App, HeadlessRunWithoutAFrameCountEndsOnQuit) {
    HeadlessOptions options; // no frame count
    App app(std::make_unique<HeadlessBackend>(options));
    app.AddHook(EFramePhase::Destroys, [&] {
        // A quit from the Destroys phase lets frame 10 count, and no frame 11 begins.
        if (Time::FrameCount() == 10) app.Quit();
    });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(Time::FrameCount(), 10u);
}

TEST(App, QuitSignalsPauseOnceAndEndTheRunWithZero) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        HeadlessApp h(1000);
        h.App->AddHook(EFramePhase::GameUpdate, [signal] {
            // Raised inside the run, where the App turns the signal into a quit; by default these
            // signals would end the process.
            if (Engine::Time::FrameCount() == 5) std::raise(signal);
        });
        EXPECT_EQ(h.App->Run(), 0) << signal;
        EXPECT_EQ(h.Game.Pauses, std::vector<bool>{true}) << signal;
        // Ending within a few frames of the fifth shows that the signal stopped the run, not the
        // limit of 1000.
        EXPECT_LT(h.Backend->FramesRun(), 10u) << signal;
    }
}
