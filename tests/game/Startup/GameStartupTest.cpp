#include "engine/App/App.h"
#include "engine/App/HeadlessBackend.h"
#include "engine/LogStream.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneLoop.h"
#include "engine/Time.h"
#include "framework/Ecs/QuibFilter.h"
#include "game/Configs/Loading/DataError.h"
#include "game/Contexts/GameCtx.h"
#include "game/Contexts/QuibCtx.h"
#include "game/Features/Battle/Services/BattleService.h"
#include "game/Features/Path/Components/PathComp.h"
#include "game/Features/Towers/Components/TowerFabComp.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Models/ModelArea.h"
#include "game/Models/ModelGame.h"
#include "game/Models/ModelsCtx.h"
#include "game/Models/SavesSetup.h"
#include "game/Startup/GameStartup.h"
#include "game/World/WorldCtx.h"
#include "game/World/WorldTower.h"
#include "saves/QuibSaver.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace Game;

namespace {

// A fresh home for saves, preferences and the log, and the shipped data.
class GameStartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _home = std::filesystem::temp_directory_path() / (std::string("towers-startup-") + info->name());
        std::filesystem::remove_all(_home);
        std::filesystem::create_directories(_home);
        setenv("QUIB_HOME", _home.c_str(), 1);
        Engine::LogStream::SetEcho(false);
    }
    void TearDown() override {
        Engine::LogStream::SetEcho(true);
        std::filesystem::remove_all(_home);
    }

    static std::unique_ptr<Engine::App> HeadlessApp(std::uint64_t frames, Engine::InputScript script = {}) {
        Engine::HeadlessOptions options;
        options.Frames = frames;
        return std::make_unique<Engine::App>(
            std::make_unique<Engine::HeadlessBackend>(options, std::move(script)));
    }

    static bool IsNewGameOnDisk() {
        auto saver = SavesSetup::BuildSaver();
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
// stands with its towers, the battle was started, and quitting saved the progress.
TEST_F(GameStartupTest, RunsTheShippedGameWithALocationAndABattle) {
    auto app = HeadlessApp(300);
    Engine::Scene scene;
    Engine::SceneLoop loop(*app, scene);
    GameStartup startup(*app, scene);
    startup.Start();
    ASSERT_TRUE(startup.IsInited());
    EXPECT_EQ(app->TargetFrameRate(), 60);
    app->SetGame(&startup);

    EXPECT_EQ(app->Run(), 0);

    QuibCtx& quib = startup.Ctx().Quib();
    EXPECT_NE(startup.Ctx().World()->CurrentLoc(), nullptr);
    auto towers = quib.Ecs().GetFilter<Quib::QuibFilter<Features::Towers::Components::TowerComp>>();
    EXPECT_GT(towers.Count(), 1);
    EXPECT_TRUE(quib.Services().Get<BattleService>().IsPlayMode());
    EXPECT_FALSE(IsNewGameOnDisk());
}

// Losing focus pauses: the progress is on disk while the game still runs.
TEST_F(GameStartupTest, PauseSavesTheProgress) {
    auto app = HeadlessApp(30, Engine::InputScript().Focus(10, false).Focus(12, true));
    Engine::Scene scene;
    Engine::SceneLoop loop(*app, scene);
    GameStartup startup(*app, scene);
    startup.Start();
    app->SetGame(&startup);
    const int area = startup.Ctx().Models().Game->Area->CurrentArea;

    bool savedWhilePlaying = false;
    app->AddHook(Engine::EFramePhase::Render, [&] {
        if (Engine::Time::FrameCount() == 20) savedWhilePlaying = !IsNewGameOnDisk();
    });
    app->Run();
    EXPECT_TRUE(savedWhilePlaying);
    EXPECT_EQ(startup.Ctx().Models().Game->Area->CurrentArea, area);
}

// The mouse through the real loop: a drag from an own producing tower to the nearest other tower lays
// a path from it.
TEST_F(GameStartupTest, AMouseDragLaysAPath) {
    using Features::Towers::Components::TowerComp;
    auto app = HeadlessApp(1000); // frames are driven one by one below
    Engine::Scene scene;
    Engine::SceneLoop loop(*app, scene);
    GameStartup startup(*app, scene);
    startup.Start();
    app->SetGame(&startup);
    constexpr double Dt = 1.0 / 60.0;
    for (int i = 0; i < 5; ++i)
        app->Frame(Dt);

    QuibCtx& quib = startup.Ctx().Quib();
    ASSERT_TRUE(quib.Services().Get<BattleService>().IsPlayMode());
    auto towers = quib.Ecs().GetCompFull<TowerComp>();
    auto fabs = quib.Ecs().GetCompFull<Features::Towers::Components::TowerFabComp>();
    Quib::QuibEnt from{}, to{};
    float best = 1e9f;
    for (Quib::QuibEnt a : quib.Ecs().GetFilter<Quib::QuibFilter<TowerComp>>()) {
        if (towers.Get(a).PlayerId != 1 || !fabs.Has(a)) continue;
        for (Quib::QuibEnt b : quib.Ecs().GetFilter<Quib::QuibFilter<TowerComp>>()) {
            if (a == b) continue;
            const float d = Engine::Vec2::Distance(towers.Get(a).View.Get(scene)->Position(),
                                                   towers.Get(b).View.Get(scene)->Position());
            if (d < best) {
                best = d;
                from = a;
                to = b;
            }
        }
    }
    ASSERT_NE(from, Quib::QuibEnt{}) << "the first location has no producing tower of the player";
    auto screenOf = [&](Quib::QuibEnt e) {
        return scene.MainCamera().WorldToScreen({towers.Get(e).View.Get(scene)->Position(), 0.f}).XY();
    };
    const Engine::Vec2 a = screenOf(from), b = screenOf(to);
    auto& script = dynamic_cast<Engine::HeadlessBackend&>(app->Backend()).Script();
    const std::uint64_t f = Engine::Time::FrameCount() + 1;
    script.PointerMove(f, a.x, a.y).PointerDown(f + 1, a.x, a.y);
    for (int i = 1; i <= 5; ++i) {
        const Engine::Vec2 p = Engine::Vec2::Lerp(a, b, static_cast<float>(i) / 5.f);
        script.PointerMove(f + 1 + static_cast<std::uint64_t>(i), p.x, p.y);
    }
    script.PointerUp(f + 8, b.x, b.y);
    for (int i = 0; i < 12; ++i)
        app->Frame(Dt);

    bool laid = false;
    auto paths = quib.Ecs().GetCompFull<Features::Path::Components::PathComp>();
    for (Quib::QuibEnt p : quib.Ecs().GetFilter<Quib::QuibFilter<Features::Path::Components::PathComp>>())
        laid = laid || (paths.Get(p).TowerA == from && paths.Get(p).TowerB == to);
    EXPECT_TRUE(laid);
}

// Before start-up has finished a pause writes nothing.
TEST_F(GameStartupTest, PauseBeforeStartWritesNothing) {
    auto app = HeadlessApp(1);
    Engine::Scene scene;
    GameStartup startup(*app, scene);
    startup.OnPause(true);
    startup.OnPause(false);
    EXPECT_FALSE(startup.IsInited());
    EXPECT_TRUE(IsNewGameOnDisk());
}

// Data that cannot be loaded stops start-up with the loader's error; nothing of the game runs.
TEST_F(GameStartupTest, BadDataStopsStartUp) {
    const auto empty = _home / "no-data";
    std::filesystem::create_directories(empty);
    auto app = HeadlessApp(1);
    Engine::Scene scene;
    GameStartup startup(*app, scene);
    EXPECT_THROW(startup.Start(empty), DataError);
    EXPECT_FALSE(startup.IsInited());
    startup.Update();
    startup.OnPause(true);
}

} // namespace
