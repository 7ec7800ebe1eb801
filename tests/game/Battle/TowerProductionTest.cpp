#include "engine/Time.h"
#include "game/Features/Towers/Events/TowerUnitsCountChangedEv.h"
#include "game/Features/Towers/Systems/TowerLevelSystem.h"
#include "game/Features/Upgrades/Services/UpgradesService.h"
#include "tests/game/Battle/BattleFixture.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

using Features::Towers::Systems::TowerLevelSystem;

// Player tower 1 far from an enemy tower 2 and a neutral tower 3: units never arrive in these tests.
BattleFixture::Options FarTowers(int playerUnits) {
    BattleFixture::Options o;
    o.Towers = {
        {1, 0.f, -40.f, 1, playerUnits}, {2, 0.f, 40.f, 2, 5}, {3, 40.f, 0.f, 0, 5}, {4, -40.f, 0.f, 0, 5}};
    return o;
}

float AreaBonus(BattleFixture& f) {
    return f.Configs().Areas.All[0].AreaBonusSpawnSpeed;
}

float PlayerBonus(BattleFixture& f) {
    return f.Quib().Services().Get<UpgradesService>().GetSpawnTimeBonusValue();
}

TEST(TowerLevels, ThresholdTable) {
    const std::vector<int> t{5, 10, 20, 40};
    const std::vector<std::pair<int, int>> cases{{4, 0},  {5, 1},  {9, 1},  {10, 2},  {19, 2},
                                                 {20, 3}, {39, 3}, {40, 3}, {1000, 3}};
    for (auto [count, level] : cases)
        EXPECT_EQ(TowerLevelSystem::CalculateLevel(t, count), level) << count;
    EXPECT_EQ(TowerLevelSystem::CalculateLevel({}, 100), 0);
    EXPECT_EQ(TowerLevelSystem::CalculateLevel(std::vector<int>{5, 10}, 7), 1);
    EXPECT_EQ(TowerLevelSystem::CalculateLevel(std::vector<int>{5, 10}, 70), 1);
}

TEST(TowerLevels, SpawnSetsLevelsFromTheStartGarrison) {
    BattleFixture f(FarTowers(40)); // shipped thresholds 10, 20, 35, 50
    EXPECT_EQ(f.TowerOf(1).Level, 3);
    EXPECT_EQ(f.TowerOf(2).Level, 0);
}

TEST(TowerLevels, TwoThresholdsInOneFrameRaiseOnceByTwo) {
    BattleFixture f(FarTowers(5));
    f.TowerOf(1).UnitsCount = 25;
    f.Write<Features::Towers::Events::TowerUnitsCountChangedEv>().Set(f.Tower(1));
    f.Frame();
    EXPECT_EQ(f.TowerOf(1).Level, 2);
    ASSERT_EQ(f.Last().LevelChanged.size(), 1u);
    EXPECT_TRUE(f.Last().LevelChanged[0].IsTowerUp);
}

TEST(TowerFarm, PathlessTowerGrowsOncePerIntervalOnlyInPlayMode) {
    BattleFixture f(FarTowers(5));
    const float interval = *f.Configs().Path.FindInterval(0, 0) - PlayerBonus(f) - AreaBonus(f);
    f.Frames(int(interval / BattleFixture::Dt) + 30);
    EXPECT_EQ(f.TowerOf(1).UnitsCount, 5) << "no growth before the battle starts";

    f.StartBattle();
    f.Frame();
    // The first due time (spawn time + interval) has long passed: one unit now, the next a full interval
    // later.
    EXPECT_EQ(f.TowerOf(1).UnitsCount, 6);
    EXPECT_FLOAT_EQ(f.FabOf(1).NextSpawnTime[1], Engine::Time::Now() + interval);
    EXPECT_EQ(f.TowerOf(3).UnitsCount, 5) << "neutral towers do not grow";
    f.Frames(int(interval / BattleFixture::Dt) - 2);
    EXPECT_EQ(f.TowerOf(1).UnitsCount, 6);
    f.Frames(4);
    EXPECT_EQ(f.TowerOf(1).UnitsCount, 7);
}

TEST(TowerFarm, APathAimedAtTheTowerStopsItsGrowth) {
    BattleFixture f(FarTowers(5));
    f.StartBattle();
    f.Frame();
    f.RequestPath(2, 1); // the enemy aims at the player's pathless tower
    f.Frame();
    const int before = f.TowerOf(1).UnitsCount;
    f.Frames(200);
    EXPECT_EQ(f.TowerOf(1).UnitsCount, before);
}

struct ProductionCase {
    int StartUnits;
    int Paths;
};

class TowerProductionByLevel : public testing::TestWithParam<ProductionCase> {};

TEST_P(TowerProductionByLevel, IntervalFollowsLevelAndActivePaths) {
    const auto c = GetParam();
    BattleFixture f(FarTowers(c.StartUnits));
    f.StartBattle();
    f.Frame();
    const int targets[] = {2, 3, 4};
    for (int i = 0; i < c.Paths; ++i)
        f.RequestPath(1, targets[i]);
    f.Frame();
    const auto& tower = f.TowerOf(1);
    ASSERT_EQ(tower.PathsCount, c.Paths);
    const float interval =
        f.Configs().Path.FindInterval(tower.Level, c.Paths).value_or(f.FabOf(1).SpawnInterval) -
        PlayerBonus(f) - AreaBonus(f);
    // The path made last had its first interval counted with every path in place.
    EXPECT_FLOAT_EQ(f.PathOf(f.LivePath(1, targets[c.Paths - 1])).NextSpawnTimeFromA,
                    Engine::Time::Now() + interval);

    const Quib::QuibEnt path = f.LivePath(1, 2);
    ASSERT_TRUE(f.RunUntil([&] { return !f.PathOf(path).UnitsAtoB->empty(); }, 600));
    EXPECT_FLOAT_EQ(f.PathOf(path).NextSpawnTimeFromA, Engine::Time::Now() + interval);
    EXPECT_EQ(f.PathOf(path).UnitsAtoB->size(), 1u);
    EXPECT_EQ(f.TowerOf(1).UnitsCount, c.StartUnits) << "producing does not use the garrison";
}

INSTANTIATE_TEST_SUITE_P(Levels, TowerProductionByLevel,
                         testing::Values(ProductionCase{5, 1}, ProductionCase{15, 1}, ProductionCase{15, 2},
                                         ProductionCase{25, 3}, ProductionCase{40, 3}));

TEST(TowerProduction, LevelZeroRefusesASecondPathLevelOneTakesIt) {
    BattleFixture f(FarTowers(5));
    f.StartBattle();
    f.Frame();
    f.RequestPath(1, 2);
    f.RequestPath(1, 3);
    f.Frame();
    EXPECT_EQ(f.TowerOf(1).PathsCount, 1);
    EXPECT_FALSE(f.HasLivePath(1, 3));

    f.TowerOf(1).UnitsCount = 15;
    f.Write<Features::Towers::Events::TowerUnitsCountChangedEv>().Set(f.Tower(1));
    f.Frame();
    f.RequestPath(1, 3);
    f.Frame();
    EXPECT_EQ(f.TowerOf(1).PathsCount, 2);
}

TEST(TowerProduction, BothEndsDueInOneFrameSpawnAFirst) {
    BattleFixture f(FarTowers(5));
    f.StartBattle();
    f.Frame();
    f.RequestPath(2, 1);
    f.Frame();
    f.RequestPath(1, 2); // the player's answer makes the enemy path two-way
    f.Frame();
    const Quib::QuibEnt path = f.LivePath(2, 1);
    ASSERT_NE(path, Quib::QuibEnt{});
    ASSERT_TRUE(f.PathOf(path).IsCanSpawnB);
    f.PathOf(path).NextSpawnTimeFromA = 0.f;
    f.PathOf(path).NextSpawnTimeFromB = 0.f;
    const std::size_t before = f.Units().size();
    f.Frame();
    ASSERT_EQ(f.Units().size(), before + 2);
    ASSERT_EQ(f.PathOf(path).UnitsAtoB->size(), 1u);
    ASSERT_EQ(f.PathOf(path).UnitsBtoA->size(), 1u);
    EXPECT_EQ(f.UnitOf(f.PathOf(path).UnitsAtoB->front()).PlayerId, 2);
    EXPECT_EQ(f.UnitOf(f.PathOf(path).UnitsBtoA->front()).PlayerId, 1);
    // A's unit was made first.
    EXPECT_EQ(f.Units()[before], f.PathOf(path).UnitsAtoB->front());
}

TEST(TowerProduction, AreaBonusIsReadWhenNeeded) {
    BattleFixture f(FarTowers(5));
    f.StartBattle();
    f.Frame();
    f.Configs().Areas.All[0].AreaBonusSpawnSpeed += 0.25f;
    f.RequestPath(1, 2);
    f.Frame();
    const float interval = *f.Configs().Path.FindInterval(0, 1) - PlayerBonus(f) - AreaBonus(f);
    EXPECT_FLOAT_EQ(f.PathOf(f.LivePath(1, 2)).NextSpawnTimeFromA, Engine::Time::Now() + interval);
}

} // namespace
} // namespace Game::Testing
