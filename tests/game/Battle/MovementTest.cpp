#include "engine/Time.h"
#include "game/Features/Units/Commands/UnitKillCmd.h"
#include "tests/game/Battle/BattleFixture.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

// Player tower 1 and enemy tower 2 ten units apart on the x axis; units are placed by hand and
// production is off (no battle), so only movement and combat act.
struct Walk : BattleFixture {
    static Options TwoTowers() {
        Options o;
        o.Towers = {{1, 0.f, 0.f, 1, 5}, {2, 10.f, 0.f, 2, 5}};
        return o;
    }
    Walk() : BattleFixture(TwoTowers()) {
        StartBattle();
        Frame();
        RequestPath(1, 2);
        Frame();
        path = LivePath(1, 2);
        Write<Features::Battle::Commands::BattleEndCmd>(); // no production from here on
        Frame();
    }
    Engine::Vec2 Target() { return {10.f, -0.6f}; }
    Quib::QuibEnt path;
};

TEST(UnitMovement, StepsTowardsTheTargetStartPoint) {
    Walk f;
    const Quib::QuibEnt u = f.AddUnit(f.path, true, 1, EUnitType::Easy);
    f.UnitOf(u).MoveSpeed = 6.f;
    f.SetUnitPosition(u, {0.f, -0.6f});
    f.Frame();
    EXPECT_FLOAT_EQ(f.UnitPosition(u).x, 0.1f);
    EXPECT_FLOAT_EQ(f.UnitPosition(u).y, -0.6f);
}

// A speed set on a unit already walking holds from its next step.
TEST(UnitMovement, ANewSpeedHoldsFromTheNextStep) {
    Walk f;
    const Quib::QuibEnt u = f.AddUnit(f.path, true, 1, EUnitType::Easy);
    f.UnitOf(u).MoveSpeed = 6.f;
    f.SetUnitPosition(u, {0.f, -0.6f});
    f.Frame();
    f.UnitOf(u).MoveSpeed = 12.f;
    f.Frame();
    EXPECT_FLOAT_EQ(f.UnitPosition(u).x, 0.3f);
}

TEST(UnitMovement, OvershootLandsOnTheTargetAndArrives) {
    Walk f;
    const Quib::QuibEnt u = f.AddUnit(f.path, true, 1, EUnitType::Easy);
    f.SetUnitPosition(u, {9.f, -0.6f});
    f.UnitOf(u).MoveSpeed = 1000.f;
    f.Frame();
    EXPECT_FALSE(f.Quib().Ecs().IsEntAlive(u));
    EXPECT_TRUE(f.PathOf(f.path).UnitsAtoB->empty());
    ASSERT_EQ(f.Last().TowerFights.size(), 1u);
}

TEST(UnitMovement, UnitsBehindAnArrivalWaitAFrame) {
    Walk f;
    const Quib::QuibEnt first = f.AddUnit(f.path, true, 1, EUnitType::Easy);
    const Quib::QuibEnt second = f.AddUnit(f.path, true, 1, EUnitType::Easy);
    f.SetUnitPosition(first, f.Target());
    f.SetUnitPosition(second, {9.9f, -0.6f});
    f.UnitOf(second).MoveSpeed = 1000.f;
    f.Frame();
    EXPECT_FALSE(f.Quib().Ecs().IsEntAlive(first));
    ASSERT_TRUE(f.Quib().Ecs().IsEntAlive(second));
    EXPECT_FLOAT_EQ(f.UnitPosition(second).x, 9.9f);
    f.Frame();
    EXPECT_FALSE(f.Quib().Ecs().IsEntAlive(second));
}

// The walk finds the tower's view afresh when the tower takes another one, and stops with none.
TEST(UnitMovement, UnitsWalkToTheViewTheTowerHasNow) {
    Walk f;
    const Quib::QuibEnt u = f.AddUnit(f.path, true, 1, EUnitType::Easy);
    f.UnitOf(u).MoveSpeed = 6.f;
    f.SetUnitPosition(u, {5.f, -0.6f});
    f.Frame();
    EXPECT_FLOAT_EQ(f.UnitPosition(u).x, 5.1f);
    auto& target = f.TowerOf(2);
    const auto second = target.View;
    target.View = f.TowerOf(1).View; // the first tower's start point is at x 0
    f.Frame();
    EXPECT_FLOAT_EQ(f.UnitPosition(u).x, 5.f);
    target.View = second;
    f.Frame();
    EXPECT_FLOAT_EQ(f.UnitPosition(u).x, 5.1f);
    f.Scene().Destroy(second.Object());
    f.Frame();
    EXPECT_FLOAT_EQ(f.UnitPosition(u).x, 5.1f) << "no view, no target";
}

struct MeetCase {
    float Gap;
    bool IsDuel;
};

class HeadsMeeting : public testing::TestWithParam<MeetCase> {};

TEST_P(HeadsMeeting, DuelBelowHalfAUnit) {
    Walk f;
    f.RequestPath(2, 1); // answer: the path becomes two-way
    f.Write<Features::Battle::Commands::BattleStartCmd>();
    f.Frame();
    f.Write<Features::Battle::Commands::BattleEndCmd>();
    f.Frame();
    ASSERT_TRUE(f.PathOf(f.path).IsCanSpawnB);
    const Quib::QuibEnt a = f.AddUnit(f.path, true, 1, EUnitType::Easy);
    const Quib::QuibEnt b = f.AddUnit(f.path, false, 2, EUnitType::Easy);
    f.UnitOf(a).MoveSpeed = 0.f;
    f.UnitOf(b).MoveSpeed = 0.f;
    f.SetUnitPosition(a, {5.f, 0.f});
    f.SetUnitPosition(b, {5.f + GetParam().Gap, 0.f});
    f.Frame();
    EXPECT_EQ(f.Last().Duels.size(), GetParam().IsDuel ? 1u : 0u);
    EXPECT_EQ(f.Quib().Ecs().IsEntAlive(a) && f.Quib().Ecs().IsEntAlive(b), !GetParam().IsDuel);
}

INSTANTIATE_TEST_SUITE_P(Gaps, HeadsMeeting, testing::Values(MeetCase{0.49f, true}, MeetCase{0.5f, false}));

TEST(UnitMovement, KilledInItsArrivalFrameNeverEntersTheTower) {
    Walk f;
    const Quib::QuibEnt u = f.AddUnit(f.path, true, 1, EUnitType::Easy);
    f.SetUnitPosition(u, f.Target());
    const int garrison = f.TowerOf(2).UnitsCount;
    f.Write<Features::Units::Commands::UnitKillCmd>().Set(u);
    f.Frame();
    EXPECT_FALSE(f.Quib().Ecs().IsEntAlive(u));
    EXPECT_EQ(f.TowerOf(2).UnitsCount, garrison);
    EXPECT_TRUE(f.Last().TowerFights.empty());
}

TEST(UnitMovement, UnitsWalkOnOutsidePlayMode) {
    Walk f;
    ASSERT_FALSE(f.IsPlayMode());
    const Quib::QuibEnt u = f.AddUnit(f.path, true, 1, EUnitType::Easy);
    const float x = f.UnitPosition(u).x;
    f.Frames(3);
    EXPECT_GT(f.UnitPosition(u).x, x);
}

// A unit exactly at the arrival distance from its target's start point arrives.
TEST(UnitMovement, ExactlyAtTheArrivalDistanceArrives) {
    Walk f;
    const float r = 0.5f; // exact in binary, so the distance is exactly r
    f.Configs().Battle.UnitRangeArrive = r;
    const Quib::QuibEnt u = f.AddUnit(f.path, true, 1, EUnitType::Easy);
    f.UnitOf(u).MoveSpeed = 0.f;
    f.SetUnitPosition(u, {f.Target().x - r, f.Target().y});
    f.Frame();
    EXPECT_EQ(f.Last().TowerFights.size(), 1u);
    EXPECT_FALSE(f.Quib().Ecs().IsEntAlive(u));
}

// A unit a bullet killed plays its death before its view goes.
TEST(UnitMovement, AKilledUnitDiesWithItsAnimation) {
    Walk f;
    f.StartBattle();
    f.Frame();
    f.PathOf(f.path).NextSpawnTimeFromA = 0.f;
    f.Frame();
    ASSERT_FALSE(f.PathOf(f.path).UnitsAtoB->empty());
    const Quib::QuibEnt u = f.PathOf(f.path).UnitsAtoB->back();
    const Engine::ObjectHandle view = f.UnitOf(u).View.Object();
    f.Write<Features::Units::Commands::UnitKillCmd>().Set(u);
    f.Frame();
    EXPECT_FALSE(f.Quib().Ecs().IsEntAlive(u));
    EXPECT_NE(f.Scene().Get(view), nullptr) << "the view plays its death first";
    f.Frames(600);
    EXPECT_EQ(f.Scene().Get(view), nullptr);
}

} // namespace
} // namespace Game::Testing
