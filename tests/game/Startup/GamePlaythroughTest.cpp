/*
 * Plays a whole battle on the shipped data and follows the reward from the end screen into the
 * currency balance and the header. DragPlayer chooses drags from the tower and path components and
 * carries them out as pointer gestures, so the game's own input code does the work. The test
 * alternates between its moves and checks of the screens, and saves a picture at each stage. Game
 * state that a victory changes is read before the battle, as the later checks compare against it.
 */
#include "engine/LogStream.h"
#include "engine/Time.h"
#include "framework/Ecs/QuibFilter.h"
#include "game/Contexts/GameCtx.h"
#include "game/Contexts/QuibCtx.h"
#include "game/Features/Currency/Services/CurrencyService.h"
#include "game/Features/Path/Components/PathComp.h"
#include "game/Features/Path/Components/PathToBeRemovedTag.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Features/Towers/Components/TowerFabComp.h"
#include "game/Models/ModelArea.h"
#include "game/UI/EndGame/UiEndGameScreen.h"
#include "game/UI/FooterPanel/UiFooterPanel.h"
#include "game/UI/GamePlay/UiGameplayScreen.h"
#include "game/UI/HeaderPanel/UiHeaderPanel.h"
#include "game/UI/Main/UiFightScreen.h"
#include "game/UI/UiCtx.h"
#include "tests/game/Startup/RunningGame.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace Game;
using Features::Path::Components::PathComp;
using Features::Towers::Components::TowerComp;
using Testing::RunningGame;

namespace {

// Plays the human side of the running game by the pointer alone: from each producing tower with a free
// path, a drag to the nearest tower it does not own and has no path to.
class DragPlayer {
public:
    explicit DragPlayer(RunningGame& game) : _game(game) {}

    // One gesture, when there is one to make; otherwise a moment's wait.
    void Move() {
        QuibCtx& quib = _game.Quib();
        auto towers = quib.Ecs().GetCompFull<TowerComp>();
        auto fabs = quib.Ecs().GetCompFull<Features::Towers::Components::TowerFabComp>();
        for (Quib::QuibEnt a : quib.Ecs().GetFilter<Quib::QuibFilter<TowerComp>>()) {
            const TowerComp& from = towers.Get(a);
            // A tower may have one path more than its level: at level 0 one path fills it, at
            // level 2 it takes three.
            if (from.PlayerId != 1 || !fabs.Has(a) || from.PathsCount >= from.Level + 1) continue;
            Quib::QuibEnt best{};
            float bestDistance = std::numeric_limits<float>::max();
            for (Quib::QuibEnt b : quib.Ecs().GetFilter<Quib::QuibFilter<TowerComp>>()) {
                // An enemy or neutral tower that already has a path from here is passed over, so
                // repeated moves spread to new targets.
                if (b == a || towers.Get(b).PlayerId == 1 || HasPath(a, b)) continue;
                const float d = Engine::Vec2::Distance(_game.ScreenOf(a), _game.ScreenOf(b));
                if (d < bestDistance) {
                    bestDistance = d;
                    best = b;
                }
            }
            // A default entity means no target was found; the next own tower gets its turn.
            if (best == Quib::QuibEnt{}) continue;
            _game.Gesture(_game.ScreenOf(a), _game.ScreenOf(best), 8);
            return;
        }
        // The frames have to run even without a drag, or the battle would stand still while the
        // caller's loop used up its tries.
        _game.Frames(30);
    }

private:
    // Only the direction from a to b counts, and a path already marked for removal does not, so it
    // may be drawn again.
    bool HasPath(Quib::QuibEnt a, Quib::QuibEnt b) {
        QuibCtx& quib = _game.Quib();
        auto paths = quib.Ecs().GetCompFull<PathComp>();
        auto retired = quib.Ecs().GetCompFull<Features::Path::Components::PathToBeRemovedTag>();
        for (Quib::QuibEnt p : quib.Ecs().GetFilter<Quib::QuibFilter<PathComp>>())
            if (!retired.Has(p) && paths.Get(p).TowerA == a && paths.Get(p).TowerB == b) return true;
        return false;
    }
    RunningGame& _game;
};

class GamePlaythroughTest : public ::testing::Test {
protected:
    void SetUp() override {
        _home = Testing::FreshHome("playthrough");
        Engine::LogStream::SetEcho(false);
    }
    // The RunningGame is a local of the test body and is gone by now, so nothing of it still uses
    // the home folder.
    void TearDown() override {
        Engine::LogStream::SetEcho(true);
        std::filesystem::remove_all(_home);
    }
    static void Shot(RunningGame& game, const std::string& name) {
        const auto file = Testing::OutputDir("playthrough") / (name + ".png");
        // RenderPng gives the number of colours in the picture; eight or fewer count as blank.
        EXPECT_GT(Testing::RenderPng(game.Scene, 540, 960, file), 8) << file << " is blank";
    }
    std::filesystem::path _home;
};

// The shipped game with the tutorial skipped, by the pointer alone: the fight screen's play button,
// a battle won by drags, the end screen with the reward, its button to the next location and that
// battle's start. The header's balance is what the rewards paid.
TEST_F(GamePlaythroughTest, FightBattleEndScreenAndTheNextBattle) {
    RunningGame game(1'000'000);
    game.Start(Testing::DataSkippingTutorial(_home));
    game.Frames(5);
    auto& ui = game.Ui();
    auto& fight = ui.Get<UI::Main::UiFightScreen>();
    auto& end = ui.Get<UI::EndGame::UiEndGameScreen>();
    auto& header = ui.Get<UI::HeaderPanel::UiHeaderPanel>();
    ASSERT_TRUE(fight.IsShown());
    ASSERT_TRUE(header.IsShown());
    const float startMs = game.Quib().Services().Get<CurrencyService>().Ms();
    EXPECT_EQ(header.MsText(), std::to_string(static_cast<int>(startMs)));
    // Winning moves the location on before the end screen is left, so the old numbers are kept
    // here.
    const int area = game.Area().CurrentArea, loc = game.Area().CurrentLoc;
    Shot(game, "1-fight");

    game.PressPlay();
    ASSERT_TRUE(game.IsPlayMode());
    EXPECT_TRUE(ui.Get<UI::GamePlay::UiGameplayScreen>().IsShown());
    EXPECT_FALSE(fight.IsShown());
    DragPlayer player(game);
    player.Move();
    game.Frames(60);
    Shot(game, "2-gameplay");

    // Ten minutes of game time at most.
    for (int i = 0; i < 400 && !end.IsShown(); ++i)
        player.Move();
    // The checks below read the end screen's texts, so the test stops here if it never came.
    ASSERT_TRUE(end.IsShown()) << "the battle was not decided by the drags";
    game.Frames(60);
    Shot(game, "3-end");
    EXPECT_EQ(end.TitleText(), "Victory!") << "the drags should win the first battle";
    const int reward = std::stoi(end.CoinsText());
    EXPECT_GT(reward, 0) << "captures pay";
    const float paidMs = game.Quib().Services().Get<CurrencyService>().Ms();
    // The balance must grow by exactly the reward shown: from 100 with a reward of 12 it has to be
    // 112, and the header has to read "112".
    EXPECT_FLOAT_EQ(paidMs, startMs + static_cast<float>(reward));
    EXPECT_EQ(header.MsText(), std::to_string(static_cast<int>(paidMs)));
    EXPECT_EQ(game.Area().CurrentArea, area);
    EXPECT_EQ(game.Area().CurrentLoc, loc + 1);

    game.Tap(*end.NextButton(0));
    EXPECT_FALSE(end.IsShown());
    EXPECT_TRUE(fight.IsShown());
    EXPECT_TRUE(ui.Get<UI::FooterPanel::UiFooterPanel>().IsShown());
    Shot(game, "4-next-fight");
    game.PressPlay();
    EXPECT_TRUE(game.IsPlayMode());
    game.Frames(30);
    Shot(game, "5-next-gameplay");
    // The header still shows the balance from the end screen, so neither the button nor the new
    // battle paid or charged anything.
    EXPECT_EQ(header.MsText(), std::to_string(static_cast<int>(paidMs)));
}

} // namespace
