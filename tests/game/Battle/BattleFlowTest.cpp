/*
 * Scripted battles check when play mode switches, when the end-of-game notice is written, and what
 * spawning or respawning a location leaves behind. A test writes commands, runs frames and reads
 * the signals of the latest frame through Last(). Requests take effect during a frame, so a path
 * is requested, a frame is run, and then LivePath finds it. Captures are staged by placing a unit
 * by hand at an empty tower. The notice is expected one frame after the owner change, hence the
 * extra Frame() after a capture.
 */
#include "engine/Time.h"
#include "game/Features/Battle/Commands/BattleEndCmd.h"
#include "game/Features/Battle/Commands/BattleStartCmd.h"
#include "game/Features/Path/Commands/PathFromTowerRemoveCmd.h"
#include "game/Features/Towers/Events/TowerOwnerChangedEv.h"
#include "game/Features/Upgrades/Services/UpgradesService.h"
#include "game/Models/ModelsCtx.h"
#include "game/World/WorldCtx.h"
#include "game/World/WorldLoc.h"
#include "tests/game/Battle/BattleFixture.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

using Features::Battle::Commands::BattleEndCmd;

// A tower is given as id, x, y, owner and garrison; owner 1 is the player, 2 the enemy, 0 neutral.
// Passing 1 hands tower 3 to the player, which leaves tower 2 as the last foreign one.
BattleFixture::Options ThreeTowers(int neutralId = 0) {
    BattleFixture::Options o;
    o.Towers = {{1, 0.f, 0.f, 1, 5}, {2, 10.f, 0.f, 2, 0}, {3, 0.f, 10.f, neutralId, 0}};
    return o;
}

// The player's unit takes tower 2 (empty, so no draw) this frame.
void TakeTowerTwo(BattleFixture& f, int owner = 1) {
    f.RequestPath(1, 2);
    f.Frame();
    const Quib::QuibEnt u = f.AddUnit(f.LivePath(1, 2), true, owner, EUnitType::Easy);
    // Tower 2 stands at (10, 0); 0.6 below it is the point where a unit arrives, so the next frame
    // resolves the capture without any walking.
    f.SetUnitPosition(u, {10.f, -0.6f});
    f.Frame();
}

TEST(BattleStart, StartTurnsPlayModeOnOnceAndAnnounces) {
    BattleFixture f(ThreeTowers());
    EXPECT_FALSE(f.IsPlayMode());
    f.StartBattle();
    f.StartBattle();
    f.Frame();
    EXPECT_TRUE(f.IsPlayMode());
    EXPECT_EQ(f.Last().BattleStarts, 1);
    f.StartBattle();
    f.Frame();
    EXPECT_EQ(f.Last().BattleStarts, 0) << "a second start while playing is ignored";
    EXPECT_TRUE(f.IsPlayMode());
}

TEST(BattleStart, StartAndEndInOneFrameEndOff) {
    BattleFixture f(ThreeTowers());
    f.StartBattle();
    f.Write<BattleEndCmd>();
    f.Frame();
    // Both signals are recorded although the commands share a frame, and the end has the last word
    // on play mode.
    EXPECT_EQ(f.Last().BattleStarts, 1);
    EXPECT_EQ(f.Last().BattleEnds, 1);
    EXPECT_FALSE(f.IsPlayMode());
}

TEST(EndOfGame, TakingTheLastForeignTowerWinsOneFrameLater) {
    BattleFixture f(ThreeTowers(1)); // tower 3 is the player's too
    f.StartBattle();
    f.Frame();
    TakeTowerTwo(f);
    ASSERT_EQ(f.TowerOf(2).PlayerId, 1);
    // The last frame inside TakeTowerTwo holds the capture, so a notice here would be one frame
    // early.
    EXPECT_TRUE(f.Last().EndGame.empty());
    f.Frame();
    ASSERT_EQ(f.Last().EndGame.size(), 1u);
    EXPECT_TRUE(f.Last().EndGame[0].IsPlayerWin);
    EXPECT_EQ(f.Last().EndGame[0].LocId, f.LocIndex());
    EXPECT_EQ(f.Last().EndGame[0].AreaId, 0);
}

TEST(EndOfGame, SeveralCapturesInOneFrameWriteOneNotice) {
    BattleFixture::Options o;
    // Fifteen units give tower 1 room for two paths at once, which the double capture needs.
    o.Towers = {{1, 0.f, 0.f, 1, 15}, {2, 10.f, 0.f, 2, 0}, {3, 0.f, 10.f, 2, 0}};
    BattleFixture f(o);
    f.StartBattle();
    f.Frame();
    f.RequestPath(1, 2);
    f.RequestPath(1, 3);
    f.Frame();
    for (int id : {2, 3}) {
        const Quib::QuibEnt u = f.AddUnit(f.LivePath(1, id), true, 1, EUnitType::Easy);
        f.SetUnitPosition(u, id == 2 ? Engine::Vec2{10.f, -0.6f} : Engine::Vec2{0.f, 9.4f});
    }
    f.Frame();
    // Both captures must fall in the same frame, or a single notice below would prove nothing.
    ASSERT_EQ(f.Last().OwnerChanged.size(), 2u);
    f.Frame();
    EXPECT_EQ(f.Last().EndGame.size(), 1u);
}

TEST(EndOfGame, ANeutralTowerLeftKeepsTheBattleGoing) {
    BattleFixture f(ThreeTowers(0));
    f.StartBattle();
    f.Frame();
    TakeTowerTwo(f);
    f.Frame();
    EXPECT_TRUE(f.Last().EndGame.empty());
}

// Neutral tower 3 is still standing here, yet the battle ends: a neutral tower holds back a win
// but not a loss.
TEST(EndOfGame, LosingTheLastPlayerTowerWithNeutralsLeftLoses) {
    BattleFixture::Options o;
    o.Towers = {{1, 0.f, 0.f, 1, 0}, {2, 10.f, 0.f, 2, 5}, {3, 0.f, 10.f, 0, 5}};
    BattleFixture f(o);
    f.StartBattle();
    f.Frame();
    f.RequestPath(2, 1);
    f.Frame();
    const Quib::QuibEnt u = f.AddUnit(f.LivePath(2, 1), true, 2, EUnitType::Easy);
    f.SetUnitPosition(u, {0.f, -0.6f});
    f.Frame();
    ASSERT_EQ(f.TowerOf(1).PlayerId, 2);
    f.Frame();
    ASSERT_EQ(f.Last().EndGame.size(), 1u);
    EXPECT_FALSE(f.Last().EndGame[0].IsPlayerWin);
}

// The player owns both towers from the start, so a check of ownership alone would report a win; it
// takes an owner change to trigger one.
TEST(EndOfGame, NoOwnerChangeNoCheck) {
    BattleFixture::Options o;
    o.Towers = {{1, 0.f, 0.f, 1, 5}, {2, 10.f, 0.f, 1, 5}};
    BattleFixture f(o);
    f.StartBattle();
    f.Frames(3);
    EXPECT_TRUE(f.Last().EndGame.empty());
}

TEST(EndOfGame, ACaptureAfterTheBattleEndedWritesNoSecondNotice) {
    BattleFixture f(ThreeTowers(1));
    f.StartBattle();
    f.Frame();
    f.RequestPath(1, 2);
    f.Frame();
    const Quib::QuibEnt path = f.LivePath(1, 2);
    const Quib::QuibEnt first = f.AddUnit(path, true, 1, EUnitType::Easy);
    f.SetUnitPosition(first, {10.f, -0.6f});
    f.Frame();
    f.Frame();
    ASSERT_EQ(f.Last().EndGame.size(), 1u);
    f.Write<BattleEndCmd>(); // what the end of the battle does with the notice
    f.Frame();
    // A unit of the enemy still walking retakes tower 2, then the player's next one takes it back.
    f.TowerOf(2).PlayerId = 2;
    // With no garrison left, the second unit takes the tower without a draw, so the result does
    // not depend on the seed.
    f.TowerOf(2).UnitsCount = 0;
    const Quib::QuibEnt second = f.AddUnit(path, true, 1, EUnitType::Easy);
    f.SetUnitPosition(second, {10.f, -0.6f});
    f.Frame();
    // Proves that the second capture happened; otherwise the empty notice list below would pass
    // for the wrong reason.
    ASSERT_EQ(f.Last().OwnerChanged.size(), 1u);
    f.Frame();
    EXPECT_TRUE(f.Last().EndGame.empty());
}

TEST(LocRespawn, RespawnResetsTowersPathsUnitsAndPlayMode) {
    BattleFixture f(ThreeTowers());
    f.StartBattle();
    f.Frame();
    TakeTowerTwo(f);
    f.RequestPath(1, 3);
    f.AddUnit(f.LivePath(1, 2), true, 1, EUnitType::Easy);
    f.Frame();
    ASSERT_FALSE(f.Paths().empty());
    // Kept just to compare addresses after the respawn; it is not read through.
    const auto* oldLoc = f.World().CurrentLoc();
    f.RespawnLoc();
    f.RespawnLoc();
    f.Frame();
    EXPECT_EQ(f.Last().LocSpawns, 1) << "two requests respawn once";
    EXPECT_FALSE(f.IsPlayMode());
    EXPECT_TRUE(f.Paths().empty());
    EXPECT_TRUE(f.Units().empty());
    EXPECT_NE(f.World().CurrentLoc(), oldLoc);
    EXPECT_EQ(f.TowerOf(1).PlayerId, 1);
    EXPECT_EQ(f.TowerOf(2).PlayerId, 2);
    EXPECT_EQ(f.TowerOf(2).UnitsCount, 0);
    EXPECT_EQ(f.TowerOf(1).PathsCount, 0);
    // Three is one entity per tower, so a leftover path or unit would raise the count.
    EXPECT_EQ(f.Quib().Ecs().AliveCount(), 3);
}

TEST(LocSpawn, WhileTheTutorialRunsItsStepChoosesTheLocation) {
    BattleFixture::Options o;
    o.Towers = {{1, 0.f, 0.f, 1, 5}};
    o.TutorialStep = 1;
    BattleFixture f(o);
    EXPECT_EQ(f.Models().Game->Area->CurrentLoc, 1);
    const auto& tutorialLoc = f.Configs().Areas.All[0].Locs[1];
    // The fixture's own list has one tower; the count must match the tutorial location's list
    // instead.
    EXPECT_EQ(f.Quib().Ecs().AliveCount(), int(tutorialLoc.Towers.size()));
}

TEST(LocSpawn, SpawnTimeUpgradeShortensEveryOwnersFirstGrowth) {
    BattleFixture f(ThreeTowers());
    // Spawn times are absolute, so the current time is subtracted to get a delay that can be
    // compared across frames.
    const float before = f.FabOf(1).NextSpawnTime[2] - Engine::Time::Now();
    auto& upgrades = f.Quib().Services().Get<UpgradesService>();
    upgrades.IncSpawnTimeBonusLvl();
    upgrades.IncSpawnTimeBonusLvl();
    ASSERT_GT(upgrades.GetSpawnTimeBonusValue(), 0.f);
    // The towers are built anew, so their first due times take in the two upgrade levels.
    f.RespawnLoc();
    f.Frame();
    for (float due : f.FabOf(1).NextSpawnTime)
        EXPECT_FLOAT_EQ(due - Engine::Time::Now(), before - upgrades.GetSpawnTimeBonusValue());
}

TEST(LocSpawn, TowerViewsWithoutAConfiguredIdStayScenery) {
    BattleFixture::Options o;
    o.Towers = {{1, 0.f, 0.f, 1, 5}, {2, 10.f, 0.f, 2, 5}};
    // Drops tower 2 from the configuration while its view stays in the scene, so one entity is
    // spawned.
    o.Tune = [](ConfigsCtx&, ConfigLoc& loc) { loc.Towers.pop_back(); };
    BattleFixture f(o);
    EXPECT_EQ(f.Quib().Ecs().AliveCount(), 1);
    EXPECT_THROW(f.Tower(2), std::runtime_error);
}

TEST(LocSpawn, TwoTowersWithOneIdAreAContentError) {
    BattleFixture::Options o;
    o.Towers = {{1, 0.f, 0.f, 1, 5}, {2, 10.f, 0.f, 2, 5}};
    o.Tune = [](ConfigsCtx&, ConfigLoc& loc) { loc.Towers[1].LocTowerId = 1; };
    // Braces matter: BattleFixture(o) as a statement would declare a new variable named o instead
    // of building a fixture from these options.
    EXPECT_THROW(BattleFixture{o}, std::runtime_error);
}

} // namespace
} // namespace Game::Testing
