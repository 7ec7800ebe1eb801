#include "debugconsole/Logger/QuibLogger.h"
#include "engine/App/App.h"
#include "engine/LogStream.h"
#include "engine/Paths.h"
#include "engine/Time.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/RectTransform.h"
#include "game/Contexts/GameCtx.h"
#include "game/Startup/BugCatcher.h"
#include "game/Startup/GameStartup.h"
#include "game/UI/Splashes/UiLoadingSplash.h"
#include "game/UI/Splashes/UiPrivacyPolicySplash.h"
#include "game/World/WorldCtx.h"
#include "saves/QuibSavesHelper.h"
#include "tests/game/Startup/RunningGame.h"
#include "uikit/Buttons/UiButton.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Game;
using Testing::RunningGame;

// A fresh home, and a copy of the shipped data whose web endpoints cannot be reached.
class StartupSequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _home = Testing::FreshHome(std::string("sequence-") + info->name());
        Engine::LogStream::SetEcho(false);
        Unreachable("https://127.0.0.1:1");
    }
    void TearDown() override {
        Engine::LogStream::SetEcho(true);
        std::filesystem::remove_all(_home);
    }
    // Every endpoint at `base`; `game` replaces the game settings when given.
    void Unreachable(const std::string& base, const std::string& game = {}) {
        _data = _home / "data";
        std::filesystem::remove_all(_data);
        std::filesystem::copy(DataLoader::DefaultRoot(), _data, std::filesystem::copy_options::recursive);
        std::ofstream(_data / "settings" / "deploy.json", std::ios::trunc)
            << R"({"DtdAppKey": "00000000-0000-0000-0000-000000000000", "CountryBaseUrl": ")" << base
            << R"(", "TesterBaseUrl": ")" << base << R"(", "TimeBaseUrl": ")" << base
            << R"(", "TermsOfUseUrl": "https://example.com/terms", "PrivacyPolicyUrl": "https://example.com/privacy"})";
        if (!game.empty()) std::ofstream(_data / "settings" / "game.json", std::ios::trunc) << game;
    }
    StartupPlatform Recording() {
        StartupPlatform p;
        p.OnStep = [this](std::string_view step) {
            _steps.emplace_back(step);
            // From the logger step on, the lines the game logs are heard here too.
            if (step == "display")
                Quib::QuibLogger::SubscribeEvLog(
                    [this](const Quib::LogItem& item) { _lines.push_back(item.Msg); });
        };
        return p;
    }
    // Frames until the start-up has finished; how many it took.
    static int FramesToInited(RunningGame& game, int max = 2000) {
        int frames = 0;
        while (!game.Startup.IsInited() && frames < max) {
            game.App->Frame(RunningGame::Dt);
            ++frames;
        }
        return frames;
    }
    std::size_t IndexOfLine(std::string_view text) const {
        for (std::size_t i = 0; i < _lines.size(); ++i)
            if (_lines[i].find(text) != std::string::npos) return i;
        return _lines.size();
    }
    bool HasLine(std::string_view text) const { return IndexOfLine(text) < _lines.size(); }

    std::filesystem::path _home;
    std::filesystem::path _data;
    std::vector<std::string> _steps;
    std::vector<std::string> _lines;
};

// The steps in their order and the loading progress after each; the ECS never runs before the end,
// and the first location stands one frame after it.
TEST_F(StartupSequenceTest, StepsInOrderWithTheirProgressAndNoRunBeforeTheEnd) {
    RunningGame game(0, {}, true, Recording());
    game.Begin(_data);
    bool ranEarly = false;
    game.App->AddHook(Engine::EFramePhase::Render, [&] {
        if (!game.Startup.IsInited() && game.Startup.HasCtx() && game.Startup.Ctx().World()->CurrentLoc())
            ranEarly = true;
    });
    ASSERT_LT(FramesToInited(game), 2000);
    EXPECT_FALSE(ranEarly);
    const std::vector<std::string> expected = {"loading_splash", "frame_rate",    "error_panel", "logger",
                                               "display",        "privacy_frame", "culture",     "language",
                                               "privacy_splash", "tester",        "saves",       "analytics",
                                               "crash_keys",     "game_ctx",      "quib_ctx",    "screens",
                                               "world",          "quib_init",     "inited"};
    EXPECT_EQ(_steps, expected);
    const std::vector<float> progress = {0,     0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.25f, 0.3f,
                                         0.35f, 0.35f, 0.4f, 0.45f, 0.5f, 0.55f, 0.6f,  0.65f};
    EXPECT_EQ(game.Startup.ProgressSteps(), progress);
    EXPECT_EQ(game.App->TargetFrameRate(), 60);

    EXPECT_EQ(game.Startup.Ctx().World()->CurrentLoc(), nullptr);
    game.Frames(1);
    EXPECT_NE(game.Startup.Ctx().World()->CurrentLoc(), nullptr) << "the systems initialise in the first run";
    EXPECT_TRUE(game.Startup.LoadingSplash().Object().ActiveSelf());
    game.Frames(10);
    EXPECT_FALSE(game.Startup.LoadingSplash().Object().ActiveSelf()) << "hidden 0.1 s after the end";
}

// With every endpoint refused or silent, the game is interactive within the detections' time-outs:
// 3 s for the country, 1 s for the test device. Frames follow the real clock, as in a window.
TEST_F(StartupSequenceTest, EveryEndpointUnreachableStillStartsWithinTheTimeOuts) {
    for (const char* base : {"https://127.0.0.1:1", "https://10.255.255.1"}) {
        Unreachable(base);
        RunningGame game(0);
        game.Begin(_data);
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        auto last = start;
        while (!game.IsInteractive() && Clock::now() - start < std::chrono::seconds(20)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const auto now = Clock::now();
            game.App->Frame(std::chrono::duration<double>(now - last).count());
            last = now;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        EXPECT_TRUE(game.IsInteractive()) << base;
        EXPECT_LE(seconds, 3 + 1 + 1.5) << base;
    }
}

// A first start without a save: first launch, launch, the version update from none and the balance
// update, no lost saves; pause sends "pause" before the save is written, resume sends "resume" only.
TEST_F(StartupSequenceTest, LaunchEventsThenPauseBeforeTheSaveAndResume) {
    RunningGame game(0, {}, true, Recording());
    game.Start(_data);
    ASSERT_TRUE(game.Startup.IsInited());
    const std::size_t first = IndexOfLine("action: firstlaunch");
    const std::size_t launch = IndexOfLine("action: launch");
    const std::size_t update = IndexOfLine("Event game_version_update\nevent_game_ver: "
                                           "0.1.0\nevent_balance_ver: V4Control\nprevious_version: unknown");
    const std::size_t balance = IndexOfLine("Event game_balance_update");
    EXPECT_LT(first, launch);
    EXPECT_LT(launch, update);
    EXPECT_LT(update, balance);
    EXPECT_LT(balance, _lines.size());
    EXPECT_FALSE(HasLine("saves_lost"));

    _lines.clear();
    game.Startup.OnPause(true);
    const std::size_t pause = IndexOfLine("action: pause");
    const std::size_t saved = IndexOfLine("save main; success");
    EXPECT_LT(pause, saved);
    EXPECT_LT(saved, _lines.size());
    _lines.clear();
    game.Startup.OnPause(false);
    EXPECT_TRUE(HasLine("action: resume"));
    EXPECT_FALSE(HasLine("save main"));
}

// The first start waits for the privacy terms; accepting them goes on and is remembered, so the next
// start does not ask again.
TEST_F(StartupSequenceTest, PrivacySplashOnTheFirstStartOnly) {
    {
        RunningGame game(0, {}, false);
        game.Begin(_data);
        EXPECT_EQ(FramesToInited(game, 600), 600);
        auto& splash = game.Startup.PrivacySplash();
        ASSERT_TRUE(splash.Object().ActiveSelf());
        game.Tap(*game.Scene.Get(splash._termsButton)->GetComponent<KestroUiKit::Buttons::UiButton>());
        EXPECT_EQ(game.Opener->Urls, std::vector<std::string>{"https://example.com/terms"});
        EXPECT_FALSE(game.Startup.IsInited());
        game.Tap(*game.Scene.Get(splash._confirmButton)->GetComponent<KestroUiKit::Buttons::UiButton>());
        EXPECT_LT(FramesToInited(game, 600), 600);
        EXPECT_FALSE(splash.Object().ActiveSelf());
    }
    RunningGame again(0, {}, false);
    EXPECT_EQ(again.Prefs->GetInt(UI::Splashes::UiPrivacyPolicySplash::PP_KEY), 1);
    again.Begin(_data);
    EXPECT_LT(FramesToInited(again), 2000);
    EXPECT_FALSE(again.Startup.PrivacySplash().Object().ActiveSelf());
}

// A step that throws stops the start-up where it is: the error panel shows above the loading splash,
// the game never runs and a pause writes nothing.
TEST_F(StartupSequenceTest, AFailingStepShowsTheErrorPanelAboveTheSplash) {
    StartupPlatform p;
    p.OnStep = [](std::string_view step) {
        if (step == "quib_ctx") throw std::runtime_error("no context today");
    };
    RunningGame game(0, {}, true, p);
    game.Begin(_data);
    FramesToInited(game, 600);
    EXPECT_FALSE(game.Startup.IsInited());
    BugCatcher& panel = game.Startup.ErrorPanel();
    ASSERT_TRUE(panel.IsShown());
    EXPECT_TRUE(panel.Object().ActiveSelf());
    EXPECT_TRUE(game.Startup.LoadingSplash().Object().ActiveSelf());
    EXPECT_GT(panel.Object().GetComponent<Engine::Canvas>()->SortingOrder(),
              game.Startup.LoadingSplash().Object().GetComponent<Engine::Canvas>()->SortingOrder());
    EXPECT_EQ(Engine::Time::Scale(), 0);
    game.Startup.OnPause(true);
    EXPECT_FALSE(std::filesystem::exists(Quib::QuibSavesHelper::GetPath() / "saves" / "save.qsv"));
}

// Once the error panel is up the progress may be half-updated: the pause writes nothing.
TEST_F(StartupSequenceTest, NoPauseSaveOnceTheErrorPanelIsShown) {
    RunningGame game(0);
    game.Start(_data);
    ASSERT_TRUE(game.Startup.IsInited());
    game.Frames(3);
    Engine::LogStream::Write(Engine::ELogType::Exception, "boom in a system");
    EXPECT_TRUE(game.Startup.IsStopped());
    game.Startup.OnPause(true);
    EXPECT_FALSE(std::filesystem::exists(Quib::QuibSavesHelper::GetPath() / "saves" / "save.qsv"));
}

// The debug console exists only in QA builds.
TEST_F(StartupSequenceTest, TheDebugConsoleOnlyWithTheQaSetting) {
    for (const bool qa : {false, true}) {
        Unreachable("https://127.0.0.1:1",
                    std::string(R"({"IsSavesOn": true, "IsSkipTutorial": true, "IsQA": )") +
                        (qa ? "true" : "false") + "}");
        RunningGame game(0);
        game.Start(_data);
        ASSERT_TRUE(game.Startup.IsInited());
        bool found = false;
        for (Engine::ObjectHandle r : game.Scene.Roots())
            found |= game.Scene.Get(r)->Name() == "quib_console";
        EXPECT_EQ(found, qa);
    }
}

} // namespace
