#include "engine/App/EFramePhase.h"
#include "engine/LogStream.h"
#include "engine/Random.h"
#include "framework/Ecs/QuibFilter.h"
#include "game/Configs/ConfigLoc.h"
#include "game/Contexts/GameCtx.h"
#include "game/Contexts/QuibCtx.h"
#include "game/Features/Currency/Services/CurrencyService.h"
#include "game/Features/Loc/Services/LocService.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Features/Towers/Components/TowerTurretComp.h"
#include "game/Features/Tutorial/Services/TutorService.h"
#include "game/Models/ModelArea.h"
#include "game/UI/EndGame/UiEndGameScreen.h"
#include "game/UI/FooterPanel/UiFooterPanel.h"
#include "game/UI/GamePlay/UiGameplayScreen.h"
#include "game/UI/HeaderPanel/UiHeaderPanel.h"
#include "game/UI/Main/UiFightScreen.h"
#include "game/UI/UiCtx.h"
#include "tests/game/Startup/GamePointerPlayer.h"
#include "tests/game/Startup/RunningGame.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

using namespace Game;
using Features::Towers::Components::TowerComp;
using Features::Towers::Components::TowerTurretComp;
using Testing::GamePointerPlayer;
using Testing::RunningGame;

namespace {

constexpr int BattleFrames = 60 * 240;

class NewGameEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        _home = Testing::FreshHome("new-game-end-to-end");
        Engine::LogStream::SetEcho(false);
        // The battles are played out; the same draws give the same battles.
        Engine::Random::Seed(7);
    }
    void TearDown() override {
        Engine::LogStream::SetEcho(true);
        std::filesystem::remove_all(_home);
    }

    std::filesystem::path _home;
};

// A new player's first minutes, by the pointer alone on the game as the executable builds it: the
// fight screen, both tutorial battles with their end screens, then the first battle of the first
// area. What the end screens paid is on the header, and every screen on the way draws.
TEST_F(NewGameEndToEndTest, ANewGameFromTheFirstFrameToTheFirstAreaBattle) {
    RunningGame game(RunningGame::ExecutableApp());
    game.Start();
    const std::filesystem::path out = Testing::OutputDir("new-game");
    int shot = 0;
    const auto snapshot = [&](const std::string& name) {
        const auto file = out / (std::to_string(++shot) + "-" + name + ".png");
        EXPECT_GT(Testing::RenderPng(game.Scene, 540, 960, file), 8) << file << " is blank";
    };

    // Each tower the player takes pays its location's reward once per battle (a tower lost and taken
    // back pays once; of two taken in one frame only the first) when the battle ends: what the end
    // screen shows is what the towers were marked for in the battle's last frame in play.
    int captured = 0;
    int expectedReward = 0;
    int marked = 0;
    int markedReward = 0;
    bool wasPlayMode = false;
    game.App->AddHook(Engine::EFramePhase::Render, [&] {
        const bool isPlayMode = game.IsPlayMode();
        const bool hasEnded = wasPlayMode && !isPlayMode;
        wasPlayMode = isPlayMode;
        if (hasEnded) {
            captured += marked;
            expectedReward += markedReward;
        }
        if (!isPlayMode) return;
        // The location moves on as the battle ends: its reward is read while in play.
        const int reward = game.Quib().Services().Get<LocService>().GetCurrentLocConfig().TowerRewardMs;
        auto towers = game.Quib().Ecs().GetCompFull<TowerComp>();
        marked = 0;
        for (Quib::QuibEnt e : game.Quib().Ecs().GetFilter<Quib::QuibFilter<TowerComp>>())
            marked += towers.Get(e).IsRewardTaken ? 1 : 0;
        markedReward = marked * reward;
    });

    auto& fight = game.Ui().Get<UI::Main::UiFightScreen>();
    auto& gameplay = game.Ui().Get<UI::GamePlay::UiGameplayScreen>();
    auto& end = game.Ui().Get<UI::EndGame::UiEndGameScreen>();
    auto& header = game.Ui().Get<UI::HeaderPanel::UiHeaderPanel>();
    auto& tutor = game.Quib().Services().Get<TutorService>();
    auto& currency = game.Quib().Services().Get<CurrencyService>();

    int paid = 0;
    const auto battle = [&](const std::string& name, const std::function<void()>& lessons) {
        ASSERT_TRUE(fight.IsShown()) << name;
        snapshot(name + "-fight");
        // The draws start afresh with each battle: how many frames the start-up took on the real clock
        // must not change the battle the pointer plays.
        Engine::Random::Seed(7);
        game.PressPlay();
        ASSERT_TRUE(gameplay.IsShown()) << name;
        ASSERT_FALSE(fight.IsShown()) << name;
        game.Frames(30);
        snapshot(name + "-gameplay");
        if (lessons) lessons();
        GamePointerPlayer player(game);
        if (!player.PlayToEnd(BattleFrames)) {
            snapshot(name + "-undecided");
            FAIL() << name << " was not decided";
        }
        game.Frames(3);
        ASSERT_TRUE(end.IsShown()) << name;
        ASSERT_FALSE(gameplay.IsShown()) << name;
        game.Frames(60);
        snapshot(name + "-end");
        paid += std::stoi(end.CoinsText());
        EXPECT_EQ(paid, expectedReward) << name;
        EXPECT_EQ(currency.Ms(), static_cast<float>(paid)) << name;
        EXPECT_EQ(header.MsText(), std::to_string(paid)) << name;
        game.Tap(*end.NextButton(0));
        game.Frames(3);
    };

    // As the bubble asks: a path to the turret, and once it is taken, a cut across that path.
    const auto firstLessons = [&] {
        auto towers = game.Quib().Ecs().GetCompFull<TowerComp>();
        Quib::QuibEnt mine{}, turret{};
        for (Quib::QuibEnt e : game.Quib().Ecs().GetFilter<Quib::QuibFilter<TowerComp>>()) {
            if (towers.Get(e).PlayerId == 1) mine = e;
            if (game.Quib().Ecs().GetCompFull<TowerTurretComp>().Has(e)) turret = e;
        }
        game.Gesture(game.ScreenOf(mine), game.ScreenOf(turret), 6);
        for (int i = 0; i < 3600 && towers.Get(turret).PlayerId != 1; ++i)
            game.Frames(1);
        ASSERT_EQ(towers.Get(turret).PlayerId, 1);
        game.Frames(30);
        snapshot("tutorial-1-swipe-lesson");
        const Engine::Vec2 a = game.ScreenOf(mine), b = game.ScreenOf(turret);
        const Engine::Vec2 mid = Engine::Vec2::Lerp(a, b, 0.5f);
        const Engine::Vec2 along = (b - a) * (1.f / Engine::Vec2::Distance(a, b));
        const Engine::Vec2 across{-along.y * 60.f, along.x * 60.f};
        game.Gesture(mid + across, mid - across, 20);
    };

    game.Frames(3);
    ASSERT_FALSE(tutor.IsCompleted());
    battle("tutorial-1", firstLessons);
    EXPECT_EQ(tutor.CurrStep(), 1);
    EXPECT_EQ(game.Area().CurrentLoc, 1);
    ASSERT_TRUE(game.Ui().Get<UI::FooterPanel::UiFooterPanel>().IsShown());
    battle("tutorial-2", {});
    EXPECT_TRUE(tutor.IsCompleted());
    EXPECT_EQ(game.Area().CurrentArea, 0);
    EXPECT_EQ(game.Area().CurrentLoc, 2);
    ASSERT_TRUE(header.IsShown());
    battle("area-1", {});
    EXPECT_GT(captured, 3);
    EXPECT_GT(paid, 0);
}

} // namespace
