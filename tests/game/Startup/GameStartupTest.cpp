#include "game/Startup/GameStartup.h"

#include "engine/App/App.h"
#include "engine/App/HeadlessBackend.h"
#include "engine/LogStream.h"
#include "engine/Paths.h"
#include "engine/Preferences.h"
#include "engine/Render/SoftwareCanvas.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneLoop.h"
#include "engine/Time.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/UiRenderer.h"
#include "framework/Ecs/QuibFilter.h"
#include "game/Configs/Loading/DataError.h"
#include "game/Contexts/GameCtx.h"
#include "game/Contexts/QuibCtx.h"
#include "game/Features/Battle/Services/BattleService.h"
#include "game/Features/Human/Events/HumanEndGameEv.h"
#include "game/Features/Path/Components/PathComp.h"
#include "game/Features/Path/Components/PathToBeRemovedTag.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Features/Towers/Components/TowerFabComp.h"
#include "game/Models/ModelArea.h"
#include "game/Models/ModelGame.h"
#include "game/Models/ModelsCtx.h"
#include "game/Models/SavesSetup.h"
#include "game/UI/EndGame/UiEndGameScreen.h"
#include "game/UI/Main/UiFightScreen.h"
#include "game/UI/Splashes/UiPrivacyPolicySplash.h"
#include "game/UI/UiCtx.h"
#include "game/World/WorldCtx.h"
#include "game/World/WorldLoc.h"
#include "game/World/WorldTower.h"
#include "saves/QuibSaver.h"
#include "saves/QuibSavesHelper.h"
#include "tests/game/Startup/RunningGame.h"
#include "uikit/Buttons/UiButton.h"

#include <SDL_image.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

using namespace Game;
using Features::Path::Components::PathComp;
using Features::Towers::Components::TowerComp;

using Testing::RunningGame;

namespace {

// A fresh home for saves, preferences and the log; the shipped data.
class GameStartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _home = Testing::FreshHome(std::string("startup-") + info->name());
        Engine::LogStream::SetEcho(false);
    }
    void TearDown() override {
        Engine::LogStream::SetEcho(true);
        std::filesystem::remove_all(_home);
    }

    static bool IsNewGameOnDisk() {
        Engine::Preferences prefs(Engine::Paths::PersistentData() / "prefs.json");
        auto saver = SavesSetup::BuildSaver(Quib::QuibSavesHelper::GetPath(), prefs);
        bool isNewGame = false, isSavesLost = false;
        Quib::ELoadResult result{};
        std::string prevVer;
        EBalanceVer prevBalance{};
        SavesSetup::LoadOrCreateModel(true, *saver, isNewGame, isSavesLost, result, prevVer, prevBalance);
        return isNewGame;
    }

    std::filesystem::path _home;
};

// The whole start-up on the shipped data, then a few hundred frames of the real game loop: a location
// stands with its towers, the battle was started, the world draws, and quitting saved the progress.
TEST_F(GameStartupTest, RunsTheShippedGameWithALocationAndABattle) {
    RunningGame game(300);
    game.Start();
    ASSERT_TRUE(game.Startup.IsInited());
    EXPECT_EQ(game.App->TargetFrameRate(), 60);
    game.Frames(5);
    EXPECT_FALSE(game.IsPlayMode()) << "a battle starts from the fight screen";
    game.PressPlay();

    EXPECT_EQ(game.App->Run(), 0);

    EXPECT_NE(game.Startup.Ctx().World()->CurrentLoc(), nullptr);
    EXPECT_GT(game.TowersCount(), 1);
    EXPECT_TRUE(game.IsPlayMode());
    EXPECT_FALSE(IsNewGameOnDisk());

    const auto file = _home / "running-game.png";
    const int colours = Testing::RenderPng(game.Scene, 540, 960, file);
    EXPECT_GT(colours, 8) << "the running game draws next to nothing";
}

// The mouse through the real loop: a drag from an own producing tower to the nearest other tower lays
// a path, and a swipe across it cuts it.
TEST_F(GameStartupTest, AMouseDragLaysAPathAndASwipeCutsIt) {
    RunningGame game(1000);
    game.Start();
    game.Frames(5);
    game.PressPlay();
    ASSERT_TRUE(game.IsPlayMode());

    QuibCtx& quib = game.Quib();
    auto towers = quib.Ecs().GetCompFull<TowerComp>();
    auto fabs = quib.Ecs().GetCompFull<Features::Towers::Components::TowerFabComp>();
    Quib::QuibEnt from{}, to{};
    float best = 1e9f;
    for (Quib::QuibEnt a : quib.Ecs().GetFilter<Quib::QuibFilter<TowerComp>>()) {
        if (towers.Get(a).PlayerId != 1 || !fabs.Has(a)) continue;
        for (Quib::QuibEnt b : quib.Ecs().GetFilter<Quib::QuibFilter<TowerComp>>()) {
            const float d = Engine::Vec2::Distance(game.ScreenOf(a), game.ScreenOf(b));
            if (a != b && d < best) {
                best = d;
                from = a;
                to = b;
            }
        }
    }
    ASSERT_NE(from, Quib::QuibEnt{}) << "the first location has no producing tower of the player";
    const Engine::Vec2 a = game.ScreenOf(from), b = game.ScreenOf(to);
    game.Gesture(a, b, 5);

    auto paths = quib.Ecs().GetCompFull<PathComp>();
    auto retired = quib.Ecs().GetCompFull<Features::Path::Components::PathToBeRemovedTag>();
    auto livePath = [&] {
        for (Quib::QuibEnt p : quib.Ecs().GetFilter<Quib::QuibFilter<PathComp>>())
            if (paths.Get(p).TowerA == from && paths.Get(p).TowerB == to && !retired.Has(p)) return true;
        return false;
    };
    ASSERT_TRUE(livePath());

    // Across the middle of the path, at right angles, well clear of both towers.
    const Engine::Vec2 mid = Engine::Vec2::Lerp(a, b, 0.5f);
    const Engine::Vec2 along = (b - a) * (1.f / Engine::Vec2::Distance(a, b));
    const Engine::Vec2 across{-along.y * 60.f, along.x * 60.f};
    game.Gesture(mid + across, mid - across, 20);
    EXPECT_FALSE(livePath());
}

// A decided battle leads on: the end screen's button brings the next location, whose battle starts
// from the fight screen.
TEST_F(GameStartupTest, AWonBattleLeadsToTheNextLocation) {
    RunningGame game(10000);
    game.Start();
    game.Frames(5);
    game.PressPlay();
    ASSERT_TRUE(game.IsPlayMode());
    const int area = game.Area().CurrentArea, loc = game.Area().CurrentLoc;
    const auto& locs = game.Startup.Data().Configs->Areas.All.at(static_cast<std::size_t>(area)).Locs;
    ASSERT_LT(loc + 1, static_cast<int>(locs.size())) << "pick a start location that has a next one";
    auto currentLoc = [&] {
        const World::WorldLoc* l = game.Startup.Ctx().World()->CurrentLoc();
        return l ? l->Handle() : Engine::ObjectHandle{};
    };
    const Engine::ObjectHandle before = currentLoc();

    // What the end-of-game check writes when the last enemy tower falls.
    game.Quib().Pools().GetNfSignalWrite<Features::Human::Events::HumanEndGameEv>().AddNf().Set(
        area, loc, 1, true, 30.f, 3);
    game.Frames(3);
    EXPECT_FALSE(game.IsPlayMode());
    EXPECT_EQ(game.Area().CurrentLoc, loc + 1);
    EXPECT_EQ(currentLoc(), before) << "the end screen shows first";

    auto& end = game.Ui().Get<UI::EndGame::UiEndGameScreen>();
    EXPECT_TRUE(end.IsShown());
    game.Tap(*end.NextButton(0));
    EXPECT_NE(currentLoc(), before);
    EXPECT_NE(currentLoc(), Engine::ObjectHandle{});
    EXPECT_EQ(game.TowersCount(), static_cast<int>(locs[static_cast<std::size_t>(loc + 1)].Towers.size()));
    EXPECT_FALSE(end.IsShown());
    EXPECT_FALSE(game.IsPlayMode());
    game.PressPlay();
    EXPECT_TRUE(game.IsPlayMode());
}

// Losing focus pauses: the progress is on disk while the game still runs.
TEST_F(GameStartupTest, PauseSavesTheProgress) {
    RunningGame game(30);
    game.Start();
    ASSERT_TRUE(game.Startup.IsInited());
    const std::uint64_t f = Engine::Time::FrameCount();
    game.Script().Focus(f + 10, false).Focus(f + 12, true);
    bool savedWhilePlaying = false;
    game.App->AddHook(Engine::EFramePhase::Render, [&] {
        if (Engine::Time::FrameCount() == f + 20) savedWhilePlaying = !IsNewGameOnDisk();
    });
    EXPECT_EQ(game.App->Run(), 0);
    EXPECT_TRUE(savedWhilePlaying);
}

// Before start-up has finished a pause writes nothing: here it waits for the privacy terms.
TEST_F(GameStartupTest, PauseBeforeStartWritesNothing) {
    RunningGame game(1, {}, false);
    game.Begin();
    auto& privacy = game.Startup.PrivacySplash();
    ASSERT_TRUE(game.WaitFor([&privacy] { return privacy.Object().ActiveSelf(); }));
    EXPECT_FALSE(game.Startup.IsInited());
    game.Startup.OnPause(true);
    game.Startup.OnPause(false);
    EXPECT_TRUE(IsNewGameOnDisk());
}

// With saves switched off, quitting (a pause) writes no save: the next start is a new game anyway.
TEST_F(GameStartupTest, QuittingWithSavesOffWritesNothing) {
    const auto data = _home / "data";
    std::filesystem::copy(DataLoader::DefaultRoot(), data, std::filesystem::copy_options::recursive);
    {
        std::ofstream game(data / "settings" / "game.json", std::ios::trunc);
        game << R"({"IsSavesOn": false, "IsSkipTutorial": true, "IsQA": false})";
    }
    RunningGame game(30);
    game.Start(data);
    ASSERT_TRUE(game.Startup.IsInited());
    const std::uint64_t f = Engine::Time::FrameCount();
    game.Script().Focus(f + 10, false).Focus(f + 12, true);
    EXPECT_EQ(game.App->Run(), 0);
    const auto saves = _home / "files" / "saves";
    EXPECT_TRUE(!std::filesystem::exists(saves) || std::filesystem::is_empty(saves));
}

// A home that is a regular file holds no preferences, log or saves: once the privacy terms are accepted
// for this session the game starts, says it plays without saving, and plays on.
TEST_F(GameStartupTest, AHomeThatCannotHoldFilesPlaysOnWithoutSaving) {
    const auto fileHome = _home / "home";
    std::ofstream(fileHome) << "a regular file";
    setenv("QUIB_HOME", fileHome.c_str(), 1);
    std::string said;
    const int id = Engine::LogStream::Subscribe(
        [&said](std::string_view message, std::string_view, Engine::ELogType) { (said += message) += '\n'; });
    RunningGame game(60);
    game.Start();
    Engine::LogStream::Unsubscribe(id);
    ASSERT_TRUE(game.Startup.IsInited()) << said;
    EXPECT_NE(said.find("playing without saving"), std::string::npos) << said;
    game.PressPlay();
    EXPECT_EQ(game.App->Run(), 0);
    EXPECT_TRUE(game.IsPlayMode());
    EXPECT_TRUE(std::filesystem::is_regular_file(fileHome));
}

// What a new player sees first: the loading splash, then the privacy terms above it.
TEST_F(GameStartupTest, TheSplashesDraw) {
    RunningGame game(RunningGame::MaxStartupFrames, {}, false);
    game.Begin();
    game.Frames(1);
    const auto dir = Testing::OutputDir("splashes");
    EXPECT_GT(Testing::RenderPng(game.Scene, 540, 960, dir / "loading.png"), 2);
    auto& privacy = game.Startup.PrivacySplash();
    ASSERT_TRUE(game.WaitFor([&privacy] { return privacy.Object().ActiveSelf(); }));
    game.Frames(30);
    EXPECT_GT(Testing::RenderPng(game.Scene, 540, 960, dir / "privacy.png"), 4);
}

// Data that cannot be loaded stops start-up with the loader's error; nothing of the game runs.
TEST_F(GameStartupTest, BadDataStopsStartUp) {
    const auto empty = _home / "no-data";
    std::filesystem::create_directories(empty);
    RunningGame game(1);
    EXPECT_THROW(game.Startup.Start(empty), DataError);
    EXPECT_FALSE(game.Startup.IsInited());
    game.Startup.Update();
    game.Startup.OnPause(true);
    EXPECT_TRUE(IsNewGameOnDisk());
}

} // namespace

// Without an error panel the loop goes on after an exception; the log file keeps what happened.
TEST_F(GameStartupTest, AnExceptionAtRunTimeReachesTheLogFile) {
    RunningGame game(600);
    game.Start();
    // Ten frames into the running game, after the start-up has finished.
    const auto at = Engine::Time::FrameCount() + 10;
    game.App->AddHook(Engine::EFramePhase::GameUpdate, [at] {
        if (Engine::Time::FrameCount() == at) throw std::runtime_error("boom at run time");
    });
    EXPECT_EQ(game.App->Run(), 0);
    std::ifstream in(_home / "persistent" / "logs.txt");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("[error][Exception] boom at run time"), std::string::npos) << text.str();
}
