/*
 * Exercises turret shooting and bullet flight on real locations: who is targeted, when the next
 * shot may come, what a hit does and how the range view follows the level. A test places units or
 * changes owners and ranges, runs frames, and compares the bullet entities with those it has
 * already seen. Hits are read from the recorder's last frame, because units and towers are only
 * reported there. Turning play mode off stops the firing while bullets keep flying, which lets a
 * test follow a bullet made by hand.
 */
#include "engine/Scene/SceneObject.h"
#include "engine/Time.h"
#include "framework/Ecs/QuibFilter.h"
#include "framework/Pools/IQuibNfSignalWrite.h"
#include "game/Configs/TemplateBullet.h"
#include "game/Features/Projectile/Components/BulletComp.h"
#include "game/Features/Projectile/Systems/BulletsSystem.h"
#include "game/Features/Towers/Components/TowerTurretComp.h"
#include "game/Features/Towers/Systems/TowerTurretSystem.h"
#include "game/World/WorldBullet.h"
#include "game/World/WorldTower.h"
#include "game/World/WorldUnit.h"
#include "tests/game/Battle/RigRecorder.h"
#include "tests/game/Battle/SystemsRig.h"

#include <gtest/gtest.h>
#include <set>

namespace Game::Testing {
namespace {

using Engine::Vec2;
using Features::Projectile::Components::BulletComp;
using Features::Projectile::Systems::BulletsSystem;
using Features::Towers::Commands::TurretChangeRangeCmd;
using Features::Towers::Components::TowerTurretComp;
using Features::Towers::Systems::TowerTurretSystem;

// Changes a turret's level inside a run and asks for its range view, as the level system does.
class LevelChanger final : public Quib::IQuibSystem, public Quib::IQuibRunSystem {
public:
    // Hands both members to the visitor; Run relies on them being filled in through it.
    void Fields(Quib::FieldVisitor& f) override { f(_rangeCmd, _towers); }
    void Run() override {
        for (const auto& [turret, level] : Pending) {
            // An entity without a tower component keeps no level, but its range request is still
            // written. The test with a missing turret depends on that.
            if (_towers.Has(turret)) _towers.Get(turret).Level = level;
            _rangeCmd.AddNf().Set(turret);
        }
        // Without the clear, the same levels and requests would be repeated in each later frame.
        Pending.clear();
    }
    std::vector<std::pair<Quib::QuibEnt, int>> Pending;

private:
    Quib::IQuibNfSignalWrite<TurretChangeRangeCmd> _rangeCmd;
    Quib::IQuibCompFull<Features::Towers::Components::TowerComp> _towers;
};

// desert_1: the neutral turret 3 at (0,1), range 2.5 and cooldown 1.6 s at level 0; neighbours 6
// (0,5.5), 4 (-4,-2), 5 (4,-2).
class TurretTest : public testing::Test {
protected:
    explicit TurretTest(int loc = 1) : _rig({.Area = 1, .Loc = loc, .Seed = 1, .Tune = {}}) {
        _levels = &_rig.Add<LevelChanger>();
        _bulletsSystem = &_rig.Add<BulletsSystem>();
        _turrets = &_rig.Add<TowerTurretSystem>();
        _rec = &_rig.Add<RigRecorder>();
        _rig.Start();
    }

    std::vector<Quib::QuibEnt> Bullets() {
        std::vector<Quib::QuibEnt> out;
        // Reads the filter anew on each call, so destroyed bullets drop out by themselves.
        for (const auto e : _rig.Quib().Ecs().GetFilter<Quib::QuibFilter<BulletComp>>())
            out.push_back(e);
        return out;
    }
    BulletComp& BulletOf(Quib::QuibEnt e) { return _rig.Comps<BulletComp>().Get(e); }
    // New bullets of this frame.
    std::vector<Quib::QuibEnt> Fired() {
        std::vector<Quib::QuibEnt> out;
        // insert reports whether the entity is new, so a bullet is returned once. A second call in
        // the same frame gives nothing, and a call after several frames gives all that appeared
        // since the last one.
        for (const auto e : Bullets())
            if (_seen.insert(e).second) out.push_back(e);
        return out;
    }
    // A bullet made by hand at `at`, flying to `target`.
    Quib::QuibEnt AddBullet(Vec2 at, Quib::QuibEnt target) {
        // Builds the two halves of a bullet, a view in the scene and an entity that refers to it.
        // It is not put into _seen, so Fired would report it as a shot unless the test inserts it.
        auto& view = _rig.World().SpawnBullet(_tpl, at);
        const auto e = _rig.Quib().Ecs().CreateEnt();
        auto& b = _rig.Comps<BulletComp>().Add(e);
        b.View = Engine::ComponentRef<World::WorldBullet>(view);
        b.ToTarget = target;
        return e;
    }
    Vec2 BulletPos(Quib::QuibEnt e) { return BulletOf(e).View.Get(_rig.Scene())->Position(); }

    SystemsRig _rig;
    LevelChanger* _levels = nullptr;
    BulletsSystem* _bulletsSystem = nullptr;
    TowerTurretSystem* _turrets = nullptr;
    RigRecorder* _rec = nullptr;
    std::set<Quib::QuibEnt> _seen;
    TemplateBullet _tpl;
};

TEST_F(TurretTest, AUnitExactlyAtTheRangeEdgeIsShotOneBeyondIsNot) {
    const Vec2 p = _rig.TowerPos(3);
    // A frame without a target must not start the cooldown, or the unit added next could not be
    // shot in the very next frame.
    const auto beyond = _rig.AddUnit(p + Vec2{2.5001f, 0.f}, 1);
    _rig.Frame();
    EXPECT_TRUE(Fired().empty());
    // Lies straight below the turret at exactly 2.5, while the unit at 2.5001 is still there as
    // the wrong choice.
    const auto edge = _rig.AddUnit(p + Vec2{0.f, -2.5f}, 1);
    _rig.Frame();
    const auto fired = Fired();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(BulletOf(fired[0]).ToTarget, edge);
    EXPECT_NE(BulletOf(fired[0]).ToTarget, beyond);
    // The timer holds the moment from which shooting is allowed again, not the time left.
    EXPECT_FLOAT_EQ(_turrets->Timer(), Engine::Time::Now() + 1.6f);
}

TEST_F(TurretTest, TheNearestForeignUnitWinsAndAnEqualOneLaterInOrderDoesNot) {
    const Vec2 p = _rig.TowerPos(3);
    _rig.AddUnit(p + Vec2{0.5f, 0.f}, 0); // the turret's own owner: never a target
    const auto first = _rig.AddUnit(p + Vec2{2.f, 0.f}, 1);
    // Also exactly 2 away, on the other side. A tie keeps the unit found first, so the comparison
    // has to be strict.
    _rig.AddUnit(p + Vec2{-2.f, 0.f}, 2);
    _rig.Frame();
    auto fired = Fired();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(BulletOf(fired[0]).ToTarget, first);
}

TEST_F(TurretTest, WithNoUnitInRangeTheNearestForeignProducingTowerIsTheTarget) {
    // Neighbours are neutral like the turret until 6 is handed to the player.
    static const std::vector<float> wide{5.f, 5.f, 5.f, 5.f};
    // The list is static and so outlives the component, whatever the component keeps of it. Its
    // equal entries make the range independent of the level.
    _rig.Comps<TowerTurretComp>().Get(_rig.Tower(3)).LvlToAttackRange = wide;
    _rig.Frame();
    EXPECT_TRUE(Fired().empty()) << "same-owner towers are no targets";
    _rig.TowerOf(6).PlayerId = 1;
    // Tower 4 is 4 across and 3 down from the turret, so exactly 5 away and in range too. The
    // choice is therefore made by distance, not by reach.
    _rig.TowerOf(4).PlayerId = 2;
    _rig.Frame();
    const auto fired = Fired();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(BulletOf(fired[0]).ToTarget, _rig.Tower(6)) << "4.5 away beats 5";
}

TEST_F(TurretTest, OutsidePlayModeNothingFiresButBulletsFly) {
    const auto unit = _rig.AddUnit(_rig.TowerPos(3) + Vec2{1.f, 0.f}, 1);
    _rig.SetPlayMode(false);
    const auto bullet = AddBullet(_rig.TowerPos(3), unit);
    // Marks the handmade bullet as known, so that Fired reports only shots of the turret.
    _seen.insert(bullet);
    const Vec2 before = BulletPos(bullet);
    _rig.Frame();
    EXPECT_TRUE(Fired().empty());
    EXPECT_NE(BulletPos(bullet), before);
}

TEST_F(TurretTest, ABulletKillsItsUnitOnArrival) {
    // The unit stands within range, so in play mode the turret would add bullets of its own and
    // blur the kill count.
    _rig.SetPlayMode(false);
    const auto unit = _rig.AddUnit(_rig.TowerPos(3) + Vec2{1.f, 0.f}, 1);
    const auto bullet = AddBullet(_rig.TowerPos(3), unit);
    // 8 units per second: one unit of way takes 8 frames at 60 Hz.
    for (int i = 0; i < 7; ++i) {
        // A frame covers 8 / 60 = 0.133 units. Seven frames make 0.93, short of the unit at 1, and
        // the eighth would reach 1.07.
        _rig.Frame();
        ASSERT_TRUE(_rec->Last().Kills.empty()) << i;
    }
    _rig.Frame();
    ASSERT_EQ(_rec->Last().Kills.size(), 1u);
    EXPECT_EQ(_rec->Last().Kills[0].Unit, unit);
    EXPECT_FALSE(_rig.Quib().Ecs().IsEntAlive(bullet));
}

TEST_F(TurretTest, ABulletTakesOneFromTheGarrisonNeverBelowZeroAndComparesInThePlaneOnly) {
    _rig.SetPlayMode(false);
    _rig.TowerOf(6).UnitsCount = 1;
    // The tower's view stands off the plane: only x and y decide the hit.
    _rig.ViewOf(6).Object().SetLocalPosition({_rig.TowerPos(6), 3.f});
    // The first hit takes the garrison from 1 to 0 and the second finds it at 0. Both must still
    // write one count change.
    for (int expected : {0, 0}) {
        // 0.1 is less than one frame's way of 0.133, so the bullet arrives at once. Counting the 3
        // units of depth would make it need over 20 frames.
        AddBullet(_rig.TowerPos(6) + Vec2{0.1f, 0.f}, _rig.Tower(6));
        _rig.Frame();
        ASSERT_EQ(_rec->Last().CountChanged.size(), 1u);
        EXPECT_EQ(_rec->Last().CountChanged[0].Tower, _rig.Tower(6));
        EXPECT_EQ(_rig.TowerOf(6).UnitsCount, expected);
        EXPECT_EQ(_rig.TowerOf(6).PlayerId, 0) << "an empty garrison keeps its owner";
    }
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(TurretTest, ABulletThatLostItsTargetGoesAndNoOtherBulletMovesThatFrame) {
    _rig.SetPlayMode(false);
    const auto doomed = _rig.AddUnit({-6.f, -6.f}, 1);
    const auto other = _rig.AddUnit({6.f, -6.f}, 1);
    // The bullet without a target is made before the one that keeps its target, so the early end
    // of the frame is seen on the latter.
    const auto lost = AddBullet({-5.f, -5.f}, doomed);
    const auto flying = AddBullet({5.f, -5.f}, other);
    _rig.Quib().Ecs().DestroyEnt(doomed);
    const Vec2 before = BulletPos(flying);
    _rig.Frame();
    EXPECT_FALSE(_rig.Quib().Ecs().IsEntAlive(lost));
    EXPECT_EQ(BulletPos(flying), before);
    // The stop lasts one frame only: with the lost bullet gone, the other one flies on.
    _rig.Frame();
    EXPECT_NE(BulletPos(flying), before);
}

TEST_F(TurretTest, TheRangeViewIsScaledToTwiceTheRangeOneFrameAfterALevelChange) {
    const auto turret = _rig.Tower(3);
    auto* range = _rig.Scene().Get(_rig.Comps<TowerTurretComp>().Get(turret).AttackRangePrefab);
    ASSERT_NE(range, nullptr);
    _levels->Pending.push_back({turret, 2});
    _rig.Frame();
    // The scale is still 1 although level 0 already has a range of 2.5: the view is not sized
    // until a request is handled.
    EXPECT_EQ(range->LocalScale().x, 1.f) << "not in the frame of the change";
    _rig.Frame();
    // Level 2 has a range of 3.5, so the diameter is 7. Depth stays at 1.
    EXPECT_FLOAT_EQ(range->LocalScale().x, 7.f);
    EXPECT_FLOAT_EQ(range->LocalScale().y, 7.f);
    EXPECT_FLOAT_EQ(range->LocalScale().z, 1.f);
}

TEST_F(TurretTest, ARangeRequestForATurretGoneSinceIsSkipped) {
    const auto turret = _rig.Tower(3);
    auto* range = _rig.Scene().Get(_rig.Comps<TowerTurretComp>().Get(turret).AttackRangePrefab);
    // A producing tower and a destroyed turret named before a live one.
    _levels->Pending.push_back({_rig.Tower(6), 1});
    _levels->Pending.push_back({Quib::QuibEnt{999, 1}, 1});
    // The live turret comes last, so the two unusable requests must be skipped one by one. Leaving
    // the loop at the first would keep the scale from reaching 6, twice the level 1 range of 3.
    _levels->Pending.push_back({turret, 1});
    _rig.Frame();
    EXPECT_NO_THROW(_rig.Frame());
    EXPECT_FLOAT_EQ(range->LocalScale().x, 6.f);
}

// desert_3: the enemy turret 3 at (0,6) comes before the neutral turret 8 at (0,-1).
class TwoTurretsTest : public TurretTest {
protected:
    TwoTurretsTest() : TurretTest(3) {}
};

TEST_F(TwoTurretsTest, OneShotPerFrameOverAllTurretsThenEveryoneWaitsForTheCooldown) {
    const auto nearEnemyTurret = _rig.AddUnit(_rig.TowerPos(3) + Vec2{1.f, 0.f}, 1);
    // Both units are foreign to both turrets, but the turrets are 7 apart, so each unit is in
    // reach of just one of them.
    const auto nearNeutralTurret = _rig.AddUnit(_rig.TowerPos(8) + Vec2{1.f, 0.f}, 1);
    _rig.Frame();
    auto fired = Fired();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(BulletOf(fired[0]).ToTarget, nearEnemyTurret);
    const float until = _turrets->Timer();
    int shotsBefore = 0;
    // Runs a little past the end of the cooldown, long enough for the next shot and far too short
    // for a third one. Frame moves the clock on, which ends the loop.
    while (Engine::Time::Now() < until + 0.2f) {
        _rig.Frame();
        for (const auto b : Fired()) {
            ++shotsBefore;
            EXPECT_GT(Engine::Time::Now(), until);
            // The unit is still a target although the first bullet has long reached it, so a
            // reported kill does not remove it in this rig. The neutral turret gets no turn while
            // the first one has a target.
            EXPECT_EQ(BulletOf(b).ToTarget, nearEnemyTurret) << "the first turret in order shoots again";
        }
    }
    EXPECT_EQ(shotsBefore, 1);
    (void)nearNeutralTurret;
}

TEST(TurretsAndTurretTowers, AForeignTurretTowerInRangeIsNoTarget) {
    // desert_3: the neutral turret 8 at (0,-1) sees the enemy turret 3, 7 away, and only
    // neutral producing towers besides.
    SystemsRig rig({.Area = 1, .Loc = 3, .Seed = 1, .Tune = {}});
    // BulletsSystem is left out, so a bullet shot in an earlier frame would still be there for the
    // count at the end.
    rig.Add<TowerTurretSystem>();
    rig.Start();
    // 7.5 covers the enemy turret at 7, so distance cannot be what rules it out.
    static const std::vector<float> wide{7.5f, 7.5f, 7.5f, 7.5f};
    rig.Comps<TowerTurretComp>().Get(rig.Tower(8)).LvlToAttackRange = wide;
    rig.Frames(3);
    EXPECT_EQ(rig.Quib().Ecs().GetFilter<Quib::QuibFilter<BulletComp>>().Count(), 0);
}

// A foreign producing tower exactly at the range distance is a target; one a hair beyond is not.
TEST_F(TurretTest, ATowerExactlyAtTheRangeEdgeIsShotOneBeyondIsNot) {
    _rig.TowerOf(6).PlayerId = 1; // 4.5 from the turret
    static const std::vector<float> justShort{4.4999f, 4.4999f, 4.4999f, 4.4999f};
    static const std::vector<float> exact{4.5f, 4.5f, 4.5f, 4.5f};
    _rig.Comps<TowerTurretComp>().Get(_rig.Tower(3)).LvlToAttackRange = justShort;
    // With the range just below 4.5 nothing is shot and no cooldown starts, so the second frame is
    // free to fire.
    _rig.Frame();
    EXPECT_TRUE(Fired().empty());
    _rig.Comps<TowerTurretComp>().Get(_rig.Tower(3)).LvlToAttackRange = exact;
    _rig.Frame();
    const auto fired = Fired();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(BulletOf(fired[0]).ToTarget, _rig.Tower(6));
}

// The shared cooldown is the shooter's at its current level.
TEST_F(TurretTest, TheCooldownIsTheShootersAtItsLevel) {
    const auto turret = _rig.Tower(3);
    const auto& cooldowns = _rig.Comps<TowerTurretComp>().Get(turret).AttackCooldownPerLvl;
    ASSERT_GE(cooldowns.size(), 3u);
    // The test says something only if level 2 waits for another time than level 0.
    ASSERT_NE(cooldowns[2], cooldowns[0]);
    // The level is raised in a frame without targets, so the turret is already at level 2 when the
    // unit appears and the first shot is made.
    _levels->Pending.push_back({turret, 2});
    _rig.Frame();
    _rig.AddUnit(_rig.TowerPos(3) + Vec2{1.f, 0.f}, 1);
    _rig.Frame();
    ASSERT_EQ(Fired().size(), 1u);
    EXPECT_FLOAT_EQ(_turrets->Timer(), Engine::Time::Now() + cooldowns[2]);
}

} // namespace
} // namespace Game::Testing
