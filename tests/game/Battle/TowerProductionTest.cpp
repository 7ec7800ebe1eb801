#include "engine/Scene/SceneObject.h"
#include "engine/Time.h"
#include "game/Features/Path/Components/PathToBeRemovedTag.h"
#include "game/Features/Towers/Components/TowerTurretComp.h"
#include "game/Features/Towers/Events/TowerUnitsCountChangedEv.h"
#include "game/Features/Towers/Systems/TowerLevelSystem.h"
#include "game/Features/Upgrades/Services/UpgradesService.h"
#include "game/World/WorldTower.h"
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

// The battle started with one path drawn from `from` to `to`; the path, or none when it was refused.
Quib::QuibEnt StartWithPath(BattleFixture& f, int from, int to) {
    f.StartBattle();
    f.Frame();
    f.RequestPath(from, to);
    f.Frame();
    return f.LivePath(from, to);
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

// A path drawn to a producing tower gives that end its own first wait from the path's creation on, late
// in a battle as at its start.
TEST(TowerProduction, APathToAProducingTowerStartsItsWaitThere) {
    BattleFixture f(FarTowers(15));
    f.StartBattle();
    f.Frames(600);
    f.RequestPath(1, 2);
    f.Frame();
    const auto& path = f.PathOf(f.LivePath(1, 2));
    EXPECT_GT(path.NextSpawnTimeFromB, Engine::Time::Now());
    EXPECT_LE(path.NextSpawnTimeFromB, Engine::Time::Now() + f.FabOf(2).SpawnInterval);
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

// Bonuses that show: the shipped ones are 0 at the first levels. Each sum of them differs, so a rule
// that takes the wrong one, or leaves one out, gives another interval.
constexpr float HumanBonus = 0.75f;
constexpr float EnemyBonus = 1.25f;
constexpr float AreaBonusValue = 0.5f;

BattleFixture::Options WithBonuses(BattleFixture::Options o) {
    o.Tune = [](ConfigsCtx& c, ConfigLoc& loc) {
        ConfigArea& area = c.Areas.All.at(0);
        area.AreaBonusSpawnSpeed = AreaBonusValue;
        area.UpgradeSpawnTimeLvls.at(0).Time = HumanBonus; // the saved level is 0
        loc.EnemySpawnIntervalBonus = EnemyBonus;
    };
    return o;
}

// Player tower 1 and enemy tower 2 far apart, each with a neutral tower of its own to aim at.
BattleFixture::Options TwoOwners() {
    BattleFixture::Options o;
    o.Towers = {{1, 0.f, -40.f, 1, 5}, {2, 0.f, 40.f, 2, 5}, {3, 40.f, -40.f, 0, 5}, {4, 40.f, 40.f, 0, 5}};
    return WithBonuses(o);
}

float OwnBonus(int owner) {
    return owner == 1 ? HumanBonus : EnemyBonus;
}

struct BonusCase {
    const char* Name;
    int TowerId;
    int Owner;
};

class SpawnBonus : public testing::TestWithParam<BonusCase> {};

// A pathless tower's next growth: the table's interval less its owner's bonus and the area's.
TEST_P(SpawnBonus, GrowthUsesTheOwnersBonusAndTheAreas) {
    const auto c = GetParam();
    BattleFixture f(TwoOwners());
    f.StartBattle();
    f.Frame();
    f.FabOf(c.TowerId).NextSpawnTime[std::size_t(c.Owner)] = 0.f;
    f.Frame();
    const float base = *f.Configs().Path.FindInterval(f.TowerOf(c.TowerId).Level, 0);
    EXPECT_FLOAT_EQ(f.FabOf(c.TowerId).NextSpawnTime[std::size_t(c.Owner)],
                    Engine::Time::Now() + (base - OwnBonus(c.Owner) - AreaBonusValue));
}

// A path end's next unit: the same rule as growth, with the path counted.
TEST_P(SpawnBonus, PathProductionUsesTheOwnersBonusAndTheAreas) {
    const auto c = GetParam();
    BattleFixture f(TwoOwners());
    const Quib::QuibEnt path = StartWithPath(f, c.TowerId, c.TowerId + 2);
    ASSERT_NE(path, Quib::QuibEnt{});
    f.PathOf(path).NextSpawnTimeFromA = 0.f;
    f.Frame();
    ASSERT_EQ(f.PathOf(path).UnitsAtoB->size(), 1u);
    const float base = *f.Configs().Path.FindInterval(f.TowerOf(c.TowerId).Level, 1);
    EXPECT_FLOAT_EQ(f.PathOf(path).NextSpawnTimeFromA,
                    Engine::Time::Now() + (base - OwnBonus(c.Owner) - AreaBonusValue));
}

// A new path's first unit: the human's bonus whoever draws the path, and the area's.
TEST_P(SpawnBonus, ANewPathsFirstUnitUsesTheHumansBonusAndTheAreas) {
    const auto c = GetParam();
    BattleFixture f(TwoOwners());
    const Quib::QuibEnt path = StartWithPath(f, c.TowerId, c.TowerId + 2);
    ASSERT_NE(path, Quib::QuibEnt{});
    const float base = *f.Configs().Path.FindInterval(f.TowerOf(c.TowerId).Level, 1);
    EXPECT_FLOAT_EQ(f.PathOf(path).NextSpawnTimeFromA,
                    Engine::Time::Now() + (base - HumanBonus - AreaBonusValue));
}

INSTANTIATE_TEST_SUITE_P(Owners, SpawnBonus,
                         testing::Values(BonusCase{"Player", 1, 1}, BonusCase{"Enemy", 2, 2}),
                         [](const auto& info) { return std::string(info.param.Name); });

// With no row for the tower's level and paths, the tower's own interval stands in, less the same bonuses.
TEST(SpawnBonus, WithoutATableRowTheTowersOwnIntervalIsUsed) {
    auto o = TwoOwners();
    auto tune = o.Tune;
    o.Tune = [tune](ConfigsCtx& c, ConfigLoc& loc) {
        tune(c, loc);
        c.Path.SpawnIntervalDesc.clear();
    };
    BattleFixture f(o);
    const Quib::QuibEnt path = StartWithPath(f, 2, 4);
    ASSERT_NE(path, Quib::QuibEnt{});
    const float own = f.FabOf(2).SpawnInterval;
    EXPECT_FLOAT_EQ(f.PathOf(path).NextSpawnTimeFromA,
                    Engine::Time::Now() + (own - HumanBonus - AreaBonusValue));
    f.PathOf(path).NextSpawnTimeFromA = 0.f;
    f.Frame();
    EXPECT_FLOAT_EQ(f.PathOf(path).NextSpawnTimeFromA,
                    Engine::Time::Now() + (own - EnemyBonus - AreaBonusValue));
}

// A path end due long ago sends one unit, and the next a full interval after that: no catching up.
TEST(TowerProduction, AnEndLongPastDueSendsOneUnitAndCountsTheNextFromNow) {
    BattleFixture f(TwoOwners());
    const Quib::QuibEnt path = StartWithPath(f, 1, 3);
    ASSERT_NE(path, Quib::QuibEnt{});
    const float interval =
        *f.Configs().Path.FindInterval(f.TowerOf(1).Level, 1) - HumanBonus - AreaBonusValue;
    f.Frames(int(interval * 10.f / BattleFixture::Dt)); // ten intervals go by outside play mode
    f.Write<Features::Battle::Commands::BattleEndCmd>();
    f.Frame();
    const std::size_t walking = f.PathOf(path).UnitsAtoB->size();
    f.PathOf(path).NextSpawnTimeFromA = Engine::Time::Now() - 10.f * interval;
    f.StartBattle();
    f.Frame();
    EXPECT_EQ(f.PathOf(path).UnitsAtoB->size(), walking + 1);
    EXPECT_FLOAT_EQ(f.PathOf(path).NextSpawnTimeFromA, Engine::Time::Now() + interval);
    f.Frames(int(interval / BattleFixture::Dt) - 2);
    EXPECT_EQ(f.PathOf(path).UnitsAtoB->size(), walking + 1);
}

// The cache's full threshold is the third garrison threshold, for arrivals and for sending on.
BattleFixture::Options Thresholds(BattleFixture::Options o) {
    o.Tune = [](ConfigsCtx& c, ConfigLoc&) { c.Battle.TowerLvlToMaxUnitsCount = {5, 10, 20, 40}; };
    return o;
}

struct FullCase {
    int Garrison;
    bool IsFull;
};

class CacheThreshold : public testing::TestWithParam<FullCase> {};

TEST_P(CacheThreshold, AnArrivalWaitsInTheCacheFromTheThirdThresholdOn) {
    const auto c = GetParam();
    BattleFixture::Options o;
    o.Towers = {{1, 0.f, 0.f, 1, c.Garrison}, {2, 0.f, 4.f, 0, 5}};
    BattleFixture f(Thresholds(o));
    const Quib::QuibEnt path = StartWithPath(f, 1, 2);
    ASSERT_NE(path, Quib::QuibEnt{});
    f.PathOf(path).NextSpawnTimeFromA = 1e9f; // no production in the way
    const std::size_t before = f.PathOf(path).UnitsAtoB->size();
    // A unit of the player's walking home from tower 2; a full tower sends it on at once, kills and all.
    const Quib::QuibEnt u = f.AddUnit(path, false, 1, EUnitType::Easy, 4);
    ASSERT_TRUE(f.RunUntil([&] { return !f.Quib().Ecs().IsEntAlive(u); }, 600));
    EXPECT_EQ(f.TowerOf(1).UnitsCount, c.IsFull ? c.Garrison : c.Garrison + 1);
    ASSERT_EQ(f.PathOf(path).UnitsAtoB->size(), before + (c.IsFull ? 1u : 0u));
    if (c.IsFull) {
        EXPECT_EQ(f.UnitOf(f.PathOf(path).UnitsAtoB->back()).Kills, 4);
    }
}

TEST_P(CacheThreshold, AFullTowerSendsItsCacheOn) {
    const auto c = GetParam();
    BattleFixture::Options o;
    o.Towers = {{1, 0.f, -40.f, 1, c.Garrison}, {2, 0.f, 40.f, 0, 5}};
    BattleFixture f(Thresholds(o));
    const Quib::QuibEnt path = StartWithPath(f, 1, 2);
    ASSERT_NE(path, Quib::QuibEnt{});
    f.PathOf(path).NextSpawnTimeFromA = 1e9f; // no production in the way
    Features::Units::Components::UnitComp waiting;
    waiting.PlayerId = 1;
    waiting.Kills = 4;
    f.FabOf(1).UnitsCache.push_back(waiting);
    const std::size_t before = f.PathOf(path).UnitsAtoB->size();
    f.Frame();
    EXPECT_EQ(f.PathOf(path).UnitsAtoB->size(), before + (c.IsFull ? 1u : 0u));
    EXPECT_EQ(f.FabOf(1).UnitsCache.size(), c.IsFull ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Garrisons, CacheThreshold,
                         testing::Values(FullCase{19, false}, FullCase{20, true}, FullCase{39, true}),
                         [](const auto& info) { return "Garrison" + std::to_string(info.param.Garrison); });

// A turret whose garrison crosses a threshold changes level, and its range view follows a frame later.
TEST(TowerLevels, ATurretsLevelChangeRescalesItsRangeTheFrameAfter) {
    BattleFixture::Options o;
    o.Towers = {{1, 0.f, -40.f, 1, 5}, {2, 0.f, 40.f, 2, 5}, {3, 40.f, 0.f, 0, 5, EUnitType::Easy, true}};
    o.WithEnemyAndTurrets = true;
    BattleFixture f(o);
    const auto& turret =
        f.Quib().Ecs().GetCompFull<Features::Towers::Components::TowerTurretComp>().Get(f.Tower(3));
    Engine::SceneObject* range = f.Scene().Get(turret.AttackRangePrefab);
    ASSERT_NE(range, nullptr);
    ASSERT_GE(turret.LvlToAttackRange.size(), 3u);
    f.Frames(2); // the spawn's own range request is done with
    ASSERT_FLOAT_EQ(range->LocalScale().x, 2.f * turret.LvlToAttackRange[0]);
    f.TowerOf(3).UnitsCount = 25; // shipped thresholds 10, 20, 35, 50: level 2
    f.Write<Features::Towers::Events::TowerUnitsCountChangedEv>().Set(f.Tower(3));
    f.Frame();
    ASSERT_EQ(f.TowerOf(3).Level, 2);
    f.Frame();
    EXPECT_FLOAT_EQ(range->LocalScale().x, 2.f * turret.LvlToAttackRange[2]);
}

// A retired path keeps stopping the growth of the pathless tower it was aimed at while its units walk.
TEST(TowerFarm, ARetiredPathAimedAtTheTowerStillStopsItsGrowth) {
    BattleFixture f(FarTowers(5));
    f.StartBattle();
    f.Frame();
    f.RequestPath(2, 1);
    f.Frame();
    const Quib::QuibEnt path = f.LivePath(2, 1);
    ASSERT_NE(path, Quib::QuibEnt{});
    const Quib::QuibEnt walker = f.AddUnit(path, true, 2, EUnitType::Easy);
    f.UnitOf(walker).MoveSpeed = 0.f;
    f.PathOf(path).NextSpawnTimeFromA = 1e9f;
    // Retired as a capture or a level loss would: the tower's end stops counting.
    --f.TowerOf(2).PathsCount;
    f.Quib().Ecs().GetCompFull<Features::Path::Components::PathToBeRemovedTag>().Add(path);
    f.FabOf(1).NextSpawnTime[1] = 0.f;
    const int before = f.TowerOf(1).UnitsCount;
    f.Frames(200);
    ASSERT_TRUE(f.Quib().Ecs().IsEntAlive(path)) << "the path stays while its unit walks";
    EXPECT_EQ(f.TowerOf(1).UnitsCount, before);
}

// A path's far end sends nothing until its tower answers; a new unit starts on its tower's start point
// at the battle's unit speed.
TEST(TowerProduction, OnlyAnsweredEndsSendAndUnitsLeaveFromTheStartPointAtTheUnitSpeed) {
    BattleFixture f(FarTowers(5));
    const Quib::QuibEnt path = StartWithPath(f, 1, 2);
    ASSERT_NE(path, Quib::QuibEnt{});
    f.PathOf(path).NextSpawnTimeFromA = 0.f;
    f.PathOf(path).NextSpawnTimeFromB = 0.f; // the enemy's tower 2 has not answered
    f.Frame();
    EXPECT_TRUE(f.PathOf(path).UnitsBtoA->empty());
    ASSERT_EQ(f.PathOf(path).UnitsAtoB->size(), 1u);
    const Quib::QuibEnt unit = f.PathOf(path).UnitsAtoB->front();
    const float speed = static_cast<float>(f.Configs().Battle.UnitSpeed);
    EXPECT_FLOAT_EQ(f.UnitOf(unit).MoveSpeed, speed);
    // Spawned at the start point in this frame's production, it has not moved yet.
    const Engine::Vec2 start = f.TowerOf(1).View.Get(f.Scene())->StartEndPointPosition();
    EXPECT_FLOAT_EQ(f.UnitPosition(unit).x, start.x);
    EXPECT_FLOAT_EQ(f.UnitPosition(unit).y, start.y);
}

// A full tower sends cached units only along its own live paths and the ones it answered.
TEST(CacheThreshold, NothingLeavesByAnUnansweredOrRetiredPath) {
    BattleFixture::Options o;
    o.Towers = {{1, 0.f, -40.f, 1, 30}, {2, 0.f, 40.f, 2, 5}, {3, 40.f, -40.f, 0, 5}};
    BattleFixture f(Thresholds(o));
    f.StartBattle();
    f.Frame();
    f.RequestPath(2, 1); // ends at the player's tower, not answered
    f.RequestPath(1, 3);
    f.Frame();
    const Quib::QuibEnt incoming = f.LivePath(2, 1);
    const Quib::QuibEnt own = f.LivePath(1, 3);
    ASSERT_NE(incoming, Quib::QuibEnt{});
    ASSERT_NE(own, Quib::QuibEnt{});
    f.PathOf(incoming).NextSpawnTimeFromA = 1e9f;
    f.PathOf(own).NextSpawnTimeFromA = 1e9f;
    // The own path retires with a unit still walking on it.
    f.AddUnit(own, true, 1, EUnitType::Easy);
    f.UnitOf(f.PathOf(own).UnitsAtoB->front()).MoveSpeed = 0.f;
    --f.TowerOf(1).PathsCount;
    f.Quib().Ecs().GetCompFull<Features::Path::Components::PathToBeRemovedTag>().Add(own);
    Features::Units::Components::UnitComp waiting;
    waiting.PlayerId = 1;
    f.FabOf(1).UnitsCache.push_back(waiting);
    f.Frames(3);
    EXPECT_EQ(f.FabOf(1).UnitsCache.size(), 1u);
    EXPECT_TRUE(f.PathOf(incoming).UnitsBtoA->empty());
    EXPECT_EQ(f.PathOf(own).UnitsAtoB->size(), 1u);
}

} // namespace
} // namespace Game::Testing
