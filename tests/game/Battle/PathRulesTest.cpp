#include "engine/Render/LineRenderer.h"
#include "engine/Time.h"
#include "game/Features/Path/Commands/PathFromTowerRemoveCmd.h"
#include "game/Features/Towers/Events/TowerUnitsCountChangedEv.h"
#include "game/World/WorldPath.h"
#include "game/World/WorldTower.h"
#include "tests/game/Battle/BattleFixture.h"
#include "tests/support/AllocationCounter.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace Game::Testing {
namespace {

// Player towers 1 and 2, enemy towers 3 and 4, neutral 5, all far apart so no unit arrives; a rock
// between towers 1 and 6 (a player tower) blocks that line.
BattleFixture::Options Map(int playerUnits = 15) {
    BattleFixture::Options o;
    o.Towers = {{1, 0.f, 0.f, 1, playerUnits}, {2, 40.f, 0.f, 1, playerUnits}, {3, 0.f, 40.f, 2, 15},
                {4, 40.f, 40.f, 2, 15},        {5, 20.f, 60.f, 0, 5},          {6, 0.f, -40.f, 1, 5}};
    o.Obstacles = {{0.f, -20.f, 1.f}};
    return o;
}

struct Battle : BattleFixture {
    explicit Battle(BattleFixture::Options o = Map()) : BattleFixture(std::move(o)) {
        StartBattle();
        Frame();
    }
    bool HasEvent(const std::vector<Features::Towers::Events::TowerPathCountChangeEv>& evs, int towerId) {
        const Quib::QuibEnt t = Tower(towerId);
        return std::any_of(evs.begin(), evs.end(), [&](const auto& e) { return e.Tower == t; });
    }
    // Each request gets a frame of its own, as a player draws them one by one.
    void DrawPaths(const std::vector<std::pair<int, int>>& requests) {
        for (auto [a, b] : requests) {
            RequestPath(a, b);
            Frame();
        }
    }
    void Capture(int towerId, int newOwner) {
        TowerOf(towerId).PlayerId = newOwner;
        Write<Features::Path::Commands::PathFromTowerRemoveCmd>().Set(Tower(towerId));
    }
    void SetGarrison(int towerId, int units) {
        TowerOf(towerId).UnitsCount = units;
        Write<Features::Towers::Events::TowerUnitsCountChangedEv>().Set(Tower(towerId));
    }
};

struct CreateCase {
    const char* Name;
    std::vector<std::pair<int, int>> Before; // requests, one frame each
    std::pair<int, int> Request;
    bool IsMade;        // a new live path from the request's A to B
    int PathsOfA;       // A's active paths afterwards
    int LivePathsCount; // live paths afterwards
};

class PathCreateRules : public testing::TestWithParam<CreateCase> {};

TEST_P(PathCreateRules, Table) {
    const auto& c = GetParam();
    Battle f;
    f.DrawPaths(c.Before);
    f.DrawPaths({c.Request});
    EXPECT_EQ(f.HasLivePath(c.Request.first, c.Request.second), c.IsMade);
    EXPECT_EQ(f.TowerOf(c.Request.first).PathsCount, c.PathsOfA);
    EXPECT_EQ(int(f.LivePaths().size()), c.LivePathsCount);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, PathCreateRules,
    testing::Values(CreateCase{"Plain", {}, {1, 3}, true, 1, 1},
                    CreateCase{"SameTower", {}, {1, 1}, false, 0, 0},
                    CreateCase{"ThroughARock", {}, {1, 6}, false, 0, 0},
                    CreateCase{"FromANeutral", {}, {5, 1}, false, 0, 0},
                    CreateCase{"Duplicate", {{1, 3}}, {1, 3}, true, 1, 1},
                    CreateCase{"AnswerMakesTwoWay", {{3, 1}}, {1, 3}, false, 1, 1},
                    CreateCase{"SecondAnswerIsADuplicate", {{3, 1}, {1, 3}}, {1, 3}, false, 1, 1},
                    CreateCase{"OwnReverseIsReplaced", {{2, 1}}, {1, 2}, true, 1, 1},
                    CreateCase{"OverTheLevelLimit", {{1, 3}, {1, 4}}, {1, 5}, false, 2, 2}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PathCreate, AnswerKeepsTheEntityAndShowsTwoColours) {
    Battle f;
    f.DrawPaths({{3, 1}});
    const Quib::QuibEnt path = f.LivePath(3, 1);
    f.DrawPaths({{1, 3}});
    EXPECT_EQ(f.LivePath(3, 1), path);
    EXPECT_TRUE(f.PathOf(path).IsCanSpawnB);
    ASSERT_EQ(f.Last().PathCreated.size(), 1u);
    EXPECT_EQ(f.Last().PathCreated[0].Path, path);
    EXPECT_TRUE(f.PathOf(path).View.Get(f.Scene())->IsDouble());
    EXPECT_GT(f.PathOf(path).NextSpawnTimeFromB, Engine::Time::Now());
}

TEST(PathCreate, ReplacedReverseRetiresAndCountsDown) {
    Battle f;
    f.DrawPaths({{2, 1}});
    const Quib::QuibEnt old = f.LivePath(2, 1);
    f.DrawPaths({{1, 2}});
    EXPECT_TRUE(f.IsRetired(old));
    EXPECT_FALSE(f.PathOf(old).View.IsSet());
    EXPECT_EQ(f.TowerOf(2).PathsCount, 0);
    EXPECT_TRUE(f.HasEvent(f.Last().PathCountChanged, 2));
}

TEST(PathCreate, DuplicateAllowedOnceTheFirstIsRetired) {
    Battle f;
    f.DrawPaths({{1, 3}});
    const Quib::QuibEnt first = f.LivePath(1, 3);
    f.CutPath(first);
    f.Frame();
    EXPECT_TRUE(f.IsRetired(first) || !f.Quib().Ecs().IsEntAlive(first));
    f.DrawPaths({{1, 3}});
    EXPECT_TRUE(f.HasLivePath(1, 3));
    EXPECT_NE(f.LivePath(1, 3), first);
}

TEST(PathCreate, NothingOutsidePlayMode) {
    BattleFixture f(Map());
    f.RequestPath(1, 3);
    f.Frame();
    EXPECT_TRUE(f.Paths().empty());
}

TEST(PathCapture, TowerAOfATwoWayPathRetiresItAndBContinuesAlone) {
    Battle f;
    f.DrawPaths({{1, 3}, {3, 1}});
    const Quib::QuibEnt path = f.LivePath(1, 3);
    ASSERT_TRUE(f.PathOf(path).IsCanSpawnB);
    f.Capture(1, 2);
    f.Frame();
    EXPECT_TRUE(f.IsRetired(path));
    EXPECT_TRUE(f.HasLivePath(3, 1)) << "B's side is made again as its own path";
    EXPECT_EQ(f.TowerOf(3).PathsCount, 1);
    EXPECT_EQ(f.TowerOf(1).PathsCount, 0);
}

TEST(PathCapture, TowerBOfATwoWayPathRetiresItAndAContinuesAlone) {
    Battle f;
    f.DrawPaths({{1, 3}, {3, 1}});
    const Quib::QuibEnt path = f.LivePath(1, 3);
    f.Capture(3, 1);
    f.Frame();
    EXPECT_TRUE(f.IsRetired(path));
    EXPECT_TRUE(f.HasLivePath(1, 3));
    EXPECT_NE(f.LivePath(1, 3), path);
    EXPECT_EQ(f.TowerOf(1).PathsCount, 1);
    EXPECT_EQ(f.TowerOf(3).PathsCount, 0);
    EXPECT_TRUE(f.HasEvent(f.Last().PathCountChanged, 1));
}

TEST(PathCapture, OwnPathsRetireAndPathsEndingThereStay) {
    Battle f;
    f.DrawPaths({{3, 1}, {4, 3}});
    const Quib::QuibEnt own = f.LivePath(3, 1);
    const Quib::QuibEnt incoming = f.LivePath(4, 3);
    f.Capture(3, 1);
    f.Frame();
    EXPECT_TRUE(f.IsRetired(own));
    ASSERT_EQ(f.Last().PathRemoved.size(), 1u);
    EXPECT_FALSE(f.IsRetired(incoming));
    EXPECT_EQ(f.TowerOf(3).PathsCount, 0);
}

TEST(PathCut, EnemyOneWayPathCannotBeCut) {
    Battle f;
    f.DrawPaths({{3, 1}});
    const Quib::QuibEnt path = f.LivePath(3, 1);
    f.CutPath(path);
    f.Frame();
    EXPECT_FALSE(f.IsRetired(path));
    EXPECT_EQ(f.TowerOf(3).PathsCount, 1);
}

TEST(PathCut, CuttingTheAnswerWithdrawsOnlyTheAnswer) {
    Battle f;
    f.DrawPaths({{3, 1}, {1, 3}});
    const Quib::QuibEnt path = f.LivePath(3, 1);
    f.CutPath(path);
    f.Frame();
    EXPECT_FALSE(f.IsRetired(path));
    EXPECT_FALSE(f.PathOf(path).IsCanSpawnB);
    EXPECT_FALSE(f.PathOf(path).View.Get(f.Scene())->IsDouble());
    EXPECT_EQ(f.TowerOf(1).PathsCount, 0);
    EXPECT_EQ(f.TowerOf(3).PathsCount, 1);
}

TEST(PathCut, OwnTwoWayPathRetiresAndTheOtherSideContinues) {
    Battle f;
    f.DrawPaths({{1, 3}, {3, 1}});
    const Quib::QuibEnt path = f.LivePath(1, 3);
    f.CutPath(path);
    f.CutPath(path); // a swipe may cross it twice
    f.Frame();
    EXPECT_TRUE(f.IsRetired(path));
    EXPECT_TRUE(f.HasLivePath(3, 1));
    EXPECT_EQ(f.TowerOf(1).PathsCount, 0);
    EXPECT_EQ(f.TowerOf(3).PathsCount, 1);
}

TEST(PathLevelLoss, OneWayPathGoesFirstOnePerFrame) {
    Battle f(Map(25)); // level 2: three paths
    f.DrawPaths({{4, 1}});
    f.RequestPath(1, 4); // two-way, drawn by 4
    f.RequestPath(1, 3);
    f.RequestPath(1, 5);
    f.Frame();
    ASSERT_EQ(f.TowerOf(1).PathsCount, 3);
    f.SetGarrison(1, 5); // level 0: one path
    f.Frame();
    EXPECT_EQ(f.TowerOf(1).PathsCount, 2);
    EXPECT_TRUE(f.IsRetired(f.Paths()[1]) || f.IsRetired(f.Paths()[2]));
    EXPECT_FALSE(f.IsRetired(f.LivePath(4, 1)))
        << "the answer on the enemy's path is not the tower's own path";
    f.Frame();
    EXPECT_EQ(f.TowerOf(1).PathsCount, 2) << "nothing more until the level changes again";
}

TEST(PathLevelLoss, FirstTowerWithoutExcessEndsTheFrame) {
    Battle f(Map(25));
    f.RequestPath(1, 3);
    f.RequestPath(2, 3);
    f.RequestPath(2, 4);
    f.Frame();
    f.SetGarrison(1, 15); // level 1, one path: no excess
    f.SetGarrison(2, 5);  // level 0 with two paths
    f.Frame();
    EXPECT_EQ(f.TowerOf(2).PathsCount, 2);
}

TEST(PathRetired, DestroyedOnceItsUnitsAreGone) {
    Battle f;
    f.DrawPaths({{1, 3}});
    const Quib::QuibEnt path = f.LivePath(1, 3);
    const Quib::QuibEnt walker = f.AddUnit(path, true, 1, EUnitType::Easy);
    f.CutPath(path);
    f.Frame();
    f.Frames(5);
    EXPECT_TRUE(f.Quib().Ecs().IsEntAlive(path)) << "its unit still walks";
    f.UnitOf(walker).MoveSpeed = 1000.f;
    f.Frames(5);
    EXPECT_FALSE(f.Quib().Ecs().IsEntAlive(path));
}

// The next path made takes a retired path's view, drawn between its own towers in one colour, and
// none of the units still on the retired path.
TEST(PathRetired, ItsViewGoesToTheNextPathWithoutItsUnits) {
    Battle f;
    f.DrawPaths({{1, 3}, {3, 1}});
    const Quib::QuibEnt old = f.LivePath(1, 3);
    const Engine::ObjectHandle view = f.PathOf(old).View.Object();
    const Quib::QuibEnt there = f.AddUnit(old, true, 1, EUnitType::Easy);
    const Quib::QuibEnt back = f.AddUnit(old, false, 2, EUnitType::Easy);
    f.Capture(1, 2);
    f.Frame();
    ASSERT_TRUE(f.IsRetired(old));
    ASSERT_TRUE(f.HasLivePath(3, 1));
    const auto& made = f.PathOf(f.LivePath(3, 1));
    EXPECT_EQ(made.View.Object(), view);
    const World::WorldPath& v = *made.View.Get(f.Scene());
    EXPECT_TRUE(v.Object().ActiveSelf());
    EXPECT_FALSE(v.IsDouble());
    const auto* line = v.Line(v.GetParts().OneLine);
    const Engine::Vec2 from = f.TowerOf(3).View.Get(f.Scene())->StartEndPointPosition();
    const Engine::Vec2 to = f.TowerOf(1).View.Get(f.Scene())->StartEndPointPosition();
    EXPECT_EQ(line->GetPosition(0).XY(), from);
    EXPECT_EQ(line->GetPosition(1).XY(), to);
    EXPECT_TRUE(made.UnitsAtoB->empty());
    EXPECT_TRUE(made.UnitsBtoA->empty());
    const auto& retired = f.PathOf(old);
    EXPECT_EQ(std::vector<Quib::QuibEnt>(retired.UnitsAtoB->begin(), retired.UnitsAtoB->end()),
              std::vector<Quib::QuibEnt>{there});
    EXPECT_EQ(std::vector<Quib::QuibEnt>(retired.UnitsBtoA->begin(), retired.UnitsBtoA->end()),
              std::vector<Quib::QuibEnt>{back});
}

// The first paths of a battle, made before any list is free, have room for a full garrison on each
// sending end's list, B's too once B answers: their first units ask the heap for nothing.
struct FirstPathsCase {
    const char* Name;
    std::vector<std::pair<int, int>> Draws;
    bool BothEnds; // whether B sends on the path from 1 to 3
};

class FirstPaths : public ::testing::TestWithParam<FirstPathsCase> {};

TEST_P(FirstPaths, HaveListsWithRoomForAFullGarrisonOnEverySendingEnd) {
    Battle f;
    f.DrawPaths(GetParam().Draws);
    const auto room = static_cast<std::size_t>(f.Configs().Battle.MaxUnitsCount());
    ASSERT_TRUE(f.HasLivePath(1, 3));
    const auto& path = f.PathOf(f.LivePath(1, 3));
    ASSERT_EQ(path.IsCanSpawnB, GetParam().BothEnds);
    std::vector<Features::Path::Components::UnitListRef> sending{path.UnitsAtoB};
    if (GetParam().BothEnds) sending.push_back(path.UnitsBtoA);
    for (const auto& list : sending) {
        const auto before = TestSupport::AllocationCount();
        for (std::size_t i = 0; i < room; ++i)
            list->push_back(Quib::QuibEnt{});
        EXPECT_EQ(TestSupport::AllocationCount(), before);
        list->clear();
    }
}

INSTANTIATE_TEST_SUITE_P(PathMade, FirstPaths,
                         ::testing::Values(FirstPathsCase{"OneWay", {{1, 3}, {2, 4}}, false},
                                           FirstPathsCase{"Answered", {{1, 3}, {3, 1}}, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A path made while the one it replaces still has units walking takes lists of its own, made ahead
// with room for a full garrison: filling them asks the heap for nothing.
TEST(PathRetired, ThePathMadeAfterItHasListsWithRoomForAFullGarrison) {
    Battle f;
    f.DrawPaths({{1, 3}});
    const Quib::QuibEnt old = f.LivePath(1, 3);
    f.AddUnit(old, true, 1, EUnitType::Easy);
    f.CutPath(old);
    f.Frame();
    f.DrawPaths({{1, 3}});
    ASSERT_TRUE(f.HasLivePath(1, 3));
    const auto& made = f.PathOf(f.LivePath(1, 3));
    const auto room = static_cast<std::size_t>(f.Configs().Battle.MaxUnitsCount());
    for (const auto& list : {made.UnitsAtoB, made.UnitsBtoA}) {
        EXPECT_NE(list, f.PathOf(old).UnitsAtoB);
        EXPECT_NE(list, f.PathOf(old).UnitsBtoA);
        EXPECT_GE(list->Capacity(), room);
        const auto before = TestSupport::AllocationCount();
        for (std::size_t i = 0; i < room; ++i)
            list->push_back(Quib::QuibEnt{});
        EXPECT_EQ(TestSupport::AllocationCount(), before);
        list->clear();
    }
}

// A new path takes whatever id a unit left, however high: once the battle has had that many entities,
// making such a path and retiring it asks the heap for nothing.
TEST(PathIds, APathOnTheHighestIdAUnitLeftIsMadeAndRetiredWithoutTheHeap) {
    Battle f;
    for (int round = 0; round < 2; ++round) { // lists, views and signals made once
        f.DrawPaths({{1, 3}});
        f.CutPath(f.LivePath(1, 3));
        f.Frames(2); // retired, then gone
    }
    auto& ecs = f.Quib().Ecs();
    std::vector<Quib::QuibEnt> crowd(4000);
    for (auto& e : crowd)
        e = ecs.CreateEnt();
    for (const auto& e : crowd) // the highest id goes last: the next entity takes it
        ecs.DestroyEnt(e);
    f.Frame();
    // The game's part of a frame, counted: the fixture's own checks and look-ups allocate.
    std::size_t allocations = 0;
    const auto gameFrame = [&] {
        const TestSupport::AllocationTrace trace;
        const auto before = TestSupport::AllocationCount();
        Engine::Time::Advance(BattleFixture::Dt);
        f.Quib().Run();
        f.Scene().UpdateComponents(Engine::Time::Delta());
        f.Scene().Tweens().Step(Engine::Time::Delta());
        f.Scene().FlushDestroyed();
        allocations += TestSupport::AllocationCount() - before;
    };
    f.RequestPath(1, 3);
    gameFrame();
    const Quib::QuibEnt path = f.LivePath(1, 3);
    f.CutPath(path);
    gameFrame();
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(path.Id, crowd.back().Id);
    EXPECT_TRUE(f.IsRetired(path));
}

// The obstacle cast runs from tower A itself to B's start point: a rock that only the line between
// those two points touches refuses the path, and one off it does not.
struct CastCase {
    const char* Name;
    FixtureObstacle Rock;
    bool IsMade;
};

class PathObstacleCast : public testing::TestWithParam<CastCase> {};

TEST_P(PathObstacleCast, FromTheTowerToTheOthersStartPoint) {
    BattleFixture::Options o;
    o.Towers = {{1, 0.f, 0.f, 1, 5}, {3, 10.f, 0.f, 2, 5}}; // start points 0.6 below each tower
    o.Obstacles = {GetParam().Rock};
    Battle f(o);
    f.DrawPaths({{1, 3}});
    EXPECT_EQ(f.HasLivePath(1, 3), GetParam().IsMade);
}

INSTANTIATE_TEST_SUITE_P(
    Rocks, PathObstacleCast,
    testing::Values(CastCase{"OffTheLine", {5.f, 1.f, 0.4f}, true},
                    // Touches the line from A's centre, not the one from A's start point.
                    CastCase{"NearAsCentreLine", {5.f, 0.f, 0.4f}, false},
                    // Touches the line to B's start point, not the one to B's centre.
                    CastCase{"NearBsStartPoint", {8.f, -0.75f, 0.3f}, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// Only the human's answer can be withdrawn: a cut of a path two enemies share changes nothing.
TEST(PathCut, AnAnswerBetweenTwoEnemiesCannotBeCut) {
    BattleFixture::Options o;
    o.Towers = {{1, 0.f, -40.f, 1, 5}, {3, 0.f, 40.f, 2, 5}, {4, 40.f, 40.f, 3, 5}};
    Battle f(o);
    f.DrawPaths({{3, 4}, {4, 3}});
    const Quib::QuibEnt path = f.LivePath(3, 4);
    ASSERT_NE(path, Quib::QuibEnt{});
    ASSERT_TRUE(f.PathOf(path).IsCanSpawnB);
    f.CutPath(path);
    f.Frame();
    EXPECT_FALSE(f.IsRetired(path));
    EXPECT_TRUE(f.PathOf(path).IsCanSpawnB);
    EXPECT_EQ(f.TowerOf(4).PathsCount, 1);
}

// A tower whose level falls gives up its one-way paths before the two-way ones it drew.
TEST(PathLevelLoss, AOneWayPathGoesBeforeATwoWayOneListedFirst) {
    Battle f; // tower 1 at level 1: two paths
    f.DrawPaths({{1, 3}, {3, 1}, {1, 5}});
    ASSERT_TRUE(f.PathOf(f.LivePath(1, 3)).IsCanSpawnB);
    ASSERT_EQ(f.TowerOf(1).PathsCount, 2);
    f.SetGarrison(1, 5);
    f.Frame();
    EXPECT_FALSE(f.HasLivePath(1, 5));
    EXPECT_TRUE(f.HasLivePath(1, 3));
    EXPECT_EQ(f.TowerOf(1).PathsCount, 1);
}

// However many towers lose a level in a frame, one path at most is taken away in it.
TEST(PathLevelLoss, TwoTowersWithExcessLoseOnePathBetweenThem) {
    Battle f; // towers 1 and 2 at level 1
    f.DrawPaths({{1, 3}, {1, 5}, {2, 4}, {2, 5}});
    f.SetGarrison(1, 5);
    f.SetGarrison(2, 5);
    f.Frame();
    EXPECT_EQ(f.TowerOf(1).PathsCount + f.TowerOf(2).PathsCount, 3);
}

// Units on a retired path still fight the units of another path between the same two towers, heads
// closer than half a unit; a path that shares one tower only is no foe.
struct HiddenFightCase {
    const char* Name;
    float Apart;
    bool SameTowers;
    bool IsDuel;
};

class PathRetiredFight : public testing::TestWithParam<HiddenFightCase> {};

TEST_P(PathRetiredFight, HeadsMeetAcrossPaths) {
    const auto& c = GetParam();
    BattleFixture::Options o;
    o.Towers = {{1, 0.f, 0.f, 1, 5}, {3, 10.f, 0.f, 2, 5}, {5, 10.f, 10.f, 0, 5}};
    Battle f(o);
    f.DrawPaths({{1, 3}});
    const Quib::QuibEnt cut = f.LivePath(1, 3);
    const Quib::QuibEnt mine = f.AddUnit(cut, true, 1, EUnitType::Easy);
    f.CutPath(cut);
    f.Frame();
    ASSERT_TRUE(f.IsRetired(cut));
    f.DrawPaths({{3, c.SameTowers ? 1 : 5}});
    const Quib::QuibEnt other = f.LivePath(3, c.SameTowers ? 1 : 5);
    ASSERT_NE(other, Quib::QuibEnt{});
    f.PathOf(other).NextSpawnTimeFromA = 1e9f;
    const Quib::QuibEnt foe = f.AddUnit(other, true, 2, EUnitType::Easy);
    for (Quib::QuibEnt u : {mine, foe})
        f.UnitOf(u).MoveSpeed = 0.f;
    f.SetUnitPosition(mine, {5.f, 0.f});
    f.SetUnitPosition(foe, {5.f + c.Apart, 0.f});
    f.Frame();
    EXPECT_EQ(f.Last().Duels.size(), c.IsDuel ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Heads, PathRetiredFight,
                         testing::Values(HiddenFightCase{"Close", 0.49f, true, true},
                                         HiddenFightCase{"HalfAUnit", 0.5f, true, false},
                                         HiddenFightCase{"OtherTowers", 0.f, false, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Game::Testing
