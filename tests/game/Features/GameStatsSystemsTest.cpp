#include "game/Features/GameStats/Systems/GameStatsSystems.h"

#include "game/Features/Battle/Events/BattleStartEv.h"
#include "game/Features/EndGameScreen/Events/AreaCompletedEv.h"
#include "game/Features/GameStats/Commands/ChangeLocRewardCmd.h"
#include "game/Features/GameStats/Commands/ResetLocRewardCmd.h"
#include "game/Features/GameStats/Services/GameStatsService.h"
#include "game/Features/GameStats/Systems/GameStatsFirstStepsSystem.h"
#include "game/Features/GameStats/Systems/GameStatsTimeSystem.h"
#include "game/Features/Human/Events/HumanEndGameEv.h"
#include "game/Features/Loc/Events/LocSpawnEv.h"
#include "game/Features/Path/Components/PathComp.h"
#include "game/Features/Path/Events/PathCreateEv.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Features/Towers/Events/TowerOwnerChangedEv.h"
#include "game/Features/Upgrades/Events/UpgradeUnitEv.h"
#include "tests/game/UI/SmallUiRig.h"

#include <gtest/gtest.h>

using namespace Game;
using namespace Game::Features;

namespace {

struct StatsRig : Testing::SmallUiRig<GameStats::Systems::GameStatsTimeSystem,
                                      GameStats::Systems::GameStatsFirstStepsSystem,
                                      GameStats::Systems::GameStatsSystems> {
    StatsRig() : SmallUiRig(0, 0) { Frames(); }
    GameStatsService& Stats() { return Service<GameStatsService>(); }
    void Start() {
        Writer<Battle::Events::BattleStartEv>().Add().Set(0, 0);
        Frames();
    }
    // The notice is handled in the run after it became visible.
    void End(bool isWin) {
        NfWriter<Human::Events::HumanEndGameEv>().AddNf().Set(0, 0, Stats().TriesInLoc(), isWin, 1.f, 0);
        Frames(2);
    }
};

// Tries count the battle starts on a location until it is won; a respawn for a retry keeps them.
TEST(GameStats, TriesCountStartsUntilAWin) {
    StatsRig rig;
    rig.Start();
    EXPECT_EQ(rig.Stats().TriesInLoc(), 1);
    rig.End(false);
    EXPECT_EQ(rig.Stats().TriesInLoc(), 1);
    EXPECT_FALSE(rig.Stats().IsPlayerWinOnLastBattle());
    rig.Writer<Loc::Events::LocSpawnEv>().Add();
    rig.Frames();
    rig.Start();
    EXPECT_EQ(rig.Stats().TriesInLoc(), 2);
    rig.End(true);
    EXPECT_EQ(rig.Stats().TriesInLoc(), 0);
    EXPECT_TRUE(rig.Stats().IsPlayerWinOnLastBattle());
}

// Every capture of a frame adds its reward; a spawn clears the sum after the frame's captures.
TEST(GameStats, EveryCaptureOfAFrameAddsItsReward) {
    StatsRig rig;
    auto reward = rig.Writer<GameStats::Commands::ChangeLocRewardCmd>();
    reward.Add().Set(3);
    reward.Add().Set(4);
    rig.Frames();
    EXPECT_EQ(rig.Stats().CurrentLocReward(), 7);
    reward.Add().Set(5);
    rig.Writer<GameStats::Commands::ResetLocRewardCmd>().Add();
    rig.Frames();
    EXPECT_EQ(rig.Stats().CurrentLocReward(), 0);
}

// Captures by the player count once per frame; a battle start sets the count back.
TEST(GameStats, CapturedTowersCountThePlayersCaptures) {
    StatsRig rig;
    auto towers = rig.Quib.Ecs().GetCompFull<Towers::Components::TowerComp>();
    const auto mine = rig.Quib.Ecs().CreateEnt();
    towers.Add(mine).PlayerId = 1;
    const auto theirs = rig.Quib.Ecs().CreateEnt();
    towers.Add(theirs).PlayerId = 2;
    auto owner = rig.Writer<Towers::Events::TowerOwnerChangedEv>();
    owner.Add().Set(mine, 1, 0);
    owner.Add().Set(mine, 1, 2);
    rig.Frames();
    EXPECT_EQ(rig.Stats().TowerOwnersOnLoc(), 1);
    owner.Add().Set(theirs, 2, 1);
    rig.Frames();
    EXPECT_EQ(rig.Stats().TowerOwnersOnLoc(), 1);
    rig.Start();
    EXPECT_EQ(rig.Stats().TowerOwnersOnLoc(), 0);
}

// The funnel goes one milestone at a time, each once, in its order: a player who never upgrades a
// unit never reaches the area milestone.
TEST(GameStats, FirstStepsFunnelInOrder) {
    StatsRig rig;
    EXPECT_EQ(rig.Stats().CurrentStepFromFirsts(), 0);
    // Out of order: the path comes before the location started, so it does not count.
    const auto path = rig.Quib.Ecs().CreateEnt();
    rig.Quib.Ecs().GetCompFull<Path::Components::PathComp>().Add(path).PlayerId = 1;
    rig.Writer<Path::Events::PathCreateEv>().Add().Set(path);
    rig.Frames();
    EXPECT_EQ(rig.Stats().CurrentStepFromFirsts(), 0);
    // Both in one frame: only the first step.
    rig.Writer<Loc::Events::LocSpawnEv>().Add();
    rig.Writer<Path::Events::PathCreateEv>().Add().Set(path);
    rig.Frames();
    EXPECT_EQ(rig.Stats().CurrentStepFromFirsts(), 1);
    rig.Writer<Path::Events::PathCreateEv>().Add().Set(path);
    rig.Frames();
    EXPECT_EQ(rig.Stats().CurrentStepFromFirsts(), 2);
    rig.Writer<Towers::Events::TowerOwnerChangedEv>().Add().Set(path, 2, 1);
    rig.Frames();
    EXPECT_EQ(rig.Stats().CurrentStepFromFirsts(), 2) << "an enemy capture is not the player's";
    rig.Writer<Towers::Events::TowerOwnerChangedEv>().Add().Set(path, 1, 0);
    rig.Frames();
    EXPECT_EQ(rig.Stats().CurrentStepFromFirsts(), 3);
    rig.End(true);
    EXPECT_EQ(rig.Stats().CurrentStepFromFirsts(), 4);
    rig.Writer<EndGameScreen::Events::AreaCompletedEv>().Add();
    rig.Frames();
    EXPECT_EQ(rig.Stats().CurrentStepFromFirsts(), 4) << "no area milestone before a unit upgrade";
    rig.Writer<Upgrades::Events::UpgradeUnitEv>().Add();
    rig.Frames();
    rig.Writer<EndGameScreen::Events::AreaCompletedEv>().Add();
    rig.Frames();
    EXPECT_EQ(rig.Stats().CurrentStepFromFirsts(), 6);
    rig.Writer<Loc::Events::LocSpawnEv>().Add();
    rig.Frames();
    EXPECT_EQ(rig.Stats().CurrentStepFromFirsts(), 6) << "nothing after the last";
}

} // namespace
