/*
 * Plays the end of a battle through the end-of-battle system and checks what it leaves behind: the
 * place in the areas, the purse, the Easy unit's level, the screen commands and the end screen
 * itself. The rig sets up a running battle, Decide writes the notice that ends it, and three runs
 * carry it through. The checks read the services and models for state and the rig's recorder for
 * the order of money changes and screen commands. A last test steps the tweens by hand to check
 * the end screen's pop-in.
 */
#include "game/Features/EndGameScreen/Systems/EndGameSystem.h"

#include "engine/Localization/Localization.h"
#include "engine/Scene/Scene.h"
#include "framework/Common/TypeNames.h"
#include "framework/Context/QuibContextBase.h"
#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibNfSignalRead.h"
#include "framework/Pools/IQuibSignalRead.h"
#include "framework/Pools/QuibPoolsContext.h"
#include "framework/Systems/IQuibSystem.h"
#include "framework/Systems/QuibFeatureBase.h"
#include "game/Features/Battle/Services/BattleService.h"
#include "game/Features/Currency/Services/CurrencyService.h"
#include "game/Features/GameStats/Services/GameStatsService.h"
#include "game/Features/Upgrades/Services/UnitsService.h"
#include "game/Models/ModelArea.h"
#include "game/Models/ModelGame.h"
#include "game/UI/Common/UiShape.h"
#include "game/UI/EndGame/UiEndGameScreen.h"
#include "game/UI/GamePlay/UiGameplayScreen.h"
#include "game/UI/UiCtx.h"
#include "tests/game/Services/ServiceFixture.h"
#include "tests/game/UI/SmallUiRig.h"
#include "uikit/Screens/ScreenSystems/Commands/ScreenHideCmd.h"
#include "uikit/Screens/ScreenSystems/Commands/ScreenShowCmd.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <typeindex>
#include <vector>

using namespace Game;
using Game::Features::Currency::Events::MsChangedEv;
using Game::Features::EndGameScreen::Events::AreaCompletedEv;
using Game::Features::Human::Events::HumanEndGameEv;
using KestroUiKit::Screens::ScreenSystems::Commands::ScreenHideCmd;
using KestroUiKit::Screens::ScreenSystems::Commands::ScreenShowCmd;

namespace {

// The end-of-battle system with the end screen, in a running battle on `area`, `loc` with `reward`
// gathered and the Easy unit one level up.
struct EndGameRig : Testing::SmallUiRig<Features::EndGameScreen::Systems::EndGameSystem> {
    EndGameRig(int area, int loc, int reward) : SmallUiRig(area, loc) {
        Frames();
        Service<BattleService>().SetPlayMode(true);
        Service<GameStatsService>().AddCurrentLocReward(reward);
        auto& units = Service<UnitsService>();
        units.UnlockUnit(0);
        // Without a next level the raise is skipped. The level matters because a win that changes
        // the area must be seen to bring it back from 1 to 0.
        if (units.GetNextLvlDamage(EUnitType::Easy) != UnitsService::NoNextLevel)
            units.IncLvl(EUnitType::Easy);
    }
    // Area and location are sent as 0, 0 in every case, also for battles elsewhere, so the
    // expected moves rest on the place given to the rig and not on the notice.
    void Decide(bool isWin) { NfWriter<HumanEndGameEv>().AddNf().Set(0, 0, 1, isWin, 10.f, 1); }
    // The notice's run, the handling run and the run that sees the screen commands.
    void Frames3() { Frames(3); }
    UI::EndGame::UiEndGameScreen& End() { return Screen<UI::EndGame::UiEndGameScreen>(); }
};

// One battle: where it is fought, how it ends and what is gathered, then the state wanted
// afterwards. Each case starts with 5 in the purse, so WantMs is 5 plus the reward unless the
// purse is emptied.
struct Row {
    const char* Name;
    int Area, Loc;
    bool IsWin;
    int Reward;
    int WantArea, WantLoc;
    float WantMs;
    // Each change in the order it happens, as amount and source; a change of 0 counts too.
    std::vector<std::pair<float, ESource>> WantChanges;
    int WantAreaCompleted;
    // The Easy unit's level afterwards: 1 kept, 0 reset for the new area.
    int WantEasyLvl;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of the raw bytes of the struct.
void PrintTo(const Row& r, std::ostream* os) {
    *os << r.Name;
}

class EndGameSystemTest : public ::testing::TestWithParam<Row> {};

TEST_P(EndGameSystemTest, MovesTheProgressOnAndPaysTheReward) {
    const Row& row = GetParam();
    EndGameRig rig(row.Area, row.Loc, row.Reward);
    // Two decisions in one frame: only the first counts.
    rig.Decide(row.IsWin);
    // The opposite result on purpose: if the second notice won, the place, sprite and title would
    // all come out wrong.
    rig.Decide(!row.IsWin);
    rig.Frames3();

    EXPECT_FALSE(rig.Service<BattleService>().IsPlayMode());
    EXPECT_EQ(rig.Area().CurrentArea, row.WantArea);
    EXPECT_EQ(rig.Area().CurrentLoc, row.WantLoc);
    EXPECT_FLOAT_EQ(rig.Service<CurrencyService>().Ms(), row.WantMs);
    // ASSERT and not EXPECT, because the loop below indexes the recorded changes by the wanted
    // count and would read past the end of a shorter list.
    ASSERT_EQ(rig.Rec().Ms.size(), row.WantChanges.size());
    for (std::size_t i = 0; i < row.WantChanges.size(); ++i) {
        EXPECT_FLOAT_EQ(rig.Rec().Ms[i].Delta, row.WantChanges[i].first);
        EXPECT_EQ(rig.Rec().Ms[i].Source, row.WantChanges[i].second);
    }
    EXPECT_EQ(rig.Rec().AreaCompleted, row.WantAreaCompleted);
    EXPECT_EQ(rig.Service<UnitsService>().GetLevelDamage(EUnitType::Easy), row.WantEasyLvl);

    // The end screen shows this battle, over the gameplay screen that goes.
    EXPECT_EQ(rig.Rec().Screens,
              (std::vector<std::string>{"show UiEndGameScreen false", "hide UiGameplayScreen"}));
    EXPECT_EQ(rig.End().CoinsText(), std::to_string(row.Reward));
    EXPECT_EQ(rig.End().IsVictorySprite(), row.IsWin);
    EXPECT_EQ(rig.End().TitleText(), row.IsWin ? "W" : "L");
    EXPECT_EQ(rig.End().ButtonText(), row.IsWin ? "next" : "again");
}

// Area 0 ends at location 3 and area 1, the last one, at location 1. Winning 0/3 with 4 gathered
// pays 5 + 4 = 9, then takes 9 away as EndGame, and area 1 starts at location 0 with the Easy unit
// at level 0. Winning 1/1 goes back to 0/0 and resets the unit too, but keeps the purse at 5 and
// is the only case that raises AreaCompletedEv. The lambda uses Name as the test's suffix, so
// names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Results, EndGameSystemTest,
    ::testing::Values(
        Row{"LossKeepsTheLocationAndPays", 0, 1, false, 7, 0, 1, 12.f, {{7.f, ESource::TowerRewards}}, 0, 1},
        Row{"WinGoesToTheNextLocation", 0, 1, true, 3, 0, 2, 8.f, {{3.f, ESource::TowerRewards}}, 0, 1},
        Row{"LossOnAnAreasLastLocationStays",
            0,
            3,
            false,
            4,
            0,
            3,
            9.f,
            {{4.f, ESource::TowerRewards}},
            0,
            1},
        Row{"WinOnAnAreasLastLocationEmptiesThePurse",
            0,
            3,
            true,
            4,
            1,
            0,
            0.f,
            {{4.f, ESource::TowerRewards}, {-9.f, ESource::EndGame}},
            0,
            0},
        Row{"LossOnTheVeryLastLocationStays",
            1,
            1,
            false,
            2,
            1,
            1,
            7.f,
            {{2.f, ESource::TowerRewards}},
            0,
            1},
        Row{"WinOnTheVeryLastLocationStartsOver",
            1,
            1,
            true,
            0,
            0,
            0,
            5.f,
            {{0.f, ESource::TowerRewards}},
            1,
            0}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.Name); });

// Units still walking may capture after the end: a later notice neither pays nor moves on again.
TEST(EndGameSystemOnce, ALaterNoticeOfTheSameBattleChangesNothing) {
    EndGameRig rig(0, 1, 3);
    rig.Decide(true);
    rig.Frames3();
    // By now the first notice has paid 5 + 3 = 8 and moved location 1 to 2. A second payment would
    // give 11 and a second entry in the recorder, and a repeated end would add to the two screen
    // commands, one show and one hide.
    rig.Decide(true);
    rig.Frames3();
    EXPECT_EQ(rig.Area().CurrentLoc, 2);
    EXPECT_FLOAT_EQ(rig.Service<CurrencyService>().Ms(), 8.f);
    EXPECT_EQ(rig.Rec().Ms.size(), 1u);
    EXPECT_EQ(rig.Rec().Screens.size(), 2u);
}

// Each end screen starts transparent and a quarter smaller and grows back to the same rest scale, even
// when a pop-in is cut short by the next.
TEST(EndGameScreenPopIn, TwoPopInsInARowKeepTheRestScale) {
    EndGameRig rig(0, 1, 3);
    auto& end = rig.End();
    Engine::SceneObject& panel = *rig.Scene.Get(end.RewardPanel());
    end.SetEndGameStatus(true, 1);
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 0.75f);
    // Stops the first pop-in partway, so the panel is between 0.75 and its rest scale when the
    // second begins. Were the current scale taken as the rest scale, say 0.8, the next start would
    // be 0.6 and the panel would end too small.
    rig.Scene.Tweens().Step(0.1f);
    end.SetEndGameStatus(false, 1);
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 0.75f);
    // 60 steps of 1/60 make one second, enough for the pop-in to reach its end.
    for (int i = 0; i < 60; ++i)
        rig.Scene.Tweens().Step(1.f / 60.f);
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 1.f);
    EXPECT_FLOAT_EQ(panel.GetComponent<UI::Common::UiShape>()->Alpha(), 1.f);
}

} // namespace
