#include "engine/Scene/SceneObject.h"
#include "game/Configs/TemplateBullet.h"
#include "game/Features/Enemy/Systems/EnemyBrainSystem.h"
#include "game/Features/Human/Systems/HumanPathCreateSystem.h"
#include "game/Features/Human/Systems/HumanPathRemoveSystem.h"
#include "game/Features/Path/Commands/PathCreateCmd.h"
#include "game/Features/Path/Commands/PathFromTowerRemoveCmd.h"
#include "game/Features/Path/Commands/PathRemoveCmd.h"
#include "game/Features/Path/Components/PathToBeRemovedTag.h"
#include "game/Features/Path/Systems/PathCacheRemoveSystem.h"
#include "game/Features/Path/Systems/PathCreateSystem.h"
#include "game/Features/Path/Systems/PathRemoveSystem.h"
#include "game/Features/Projectile/Components/BulletComp.h"
#include "game/Features/Projectile/Systems/BulletsSystem.h"
#include "game/Features/Towers/Systems/TowerFabSpawnCacheUnits.h"
#include "game/Features/Towers/Systems/TowerTurretSystem.h"
#include "game/Features/Units/Systems/UnitResolveCombatSystem.h"
#include "game/Features/Units/Systems/UnitsPathSystem.h"
#include "game/World/WorldBullet.h"
#include "game/World/WorldTower.h"
#include "game/World/WorldUnit.h"
#include "tests/game/Battle/Scenario.h"
#include "tests/game/Battle/SystemsRig.h"
#include "tests/support/AllocationCounter.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

using Engine::Vec2;

// Every tower of the rig's location owned, the two players taking turns, at its top level, and a
// path drawn from each tower to every other (one way, or both): as many paths as the layout lets be.
// Returns the number of towers.
int DrawEveryPath(SystemsRig& rig, bool bothWays) {
    const auto towers = static_cast<int>(rig.Towers().size());
    for (int i = 0; i < towers; ++i) {
        rig.TowerOf(i).PlayerId = 1 + i % 2;
        rig.TowerOf(i).Level = static_cast<int>(rig.Configs().Battle.TowerLvlToMaxUnitsCount.size()) - 1;
    }
    for (int i = 0; i < towers; ++i)
        for (int j = bothWays ? 0 : i + 1; j < towers; ++j) {
            rig.Write<Features::Path::Commands::PathCreateCmd>().Set(rig.Tower(i), rig.Tower(j));
            rig.Frame();
        }
    return towers;
}

// desert_1 with input, the enemy brain, turrets and bullets: once warm, frames in which the player
// drags or swipes, the brain weighs its targets, turrets aim and a bullet flies allocate nothing.
class SteadyBattleFrames : public testing::Test {
protected:
    SteadyBattleFrames() {
        _rig.Add<Features::Human::Systems::HumanPathCreateSystem>();
        _rig.Add<Features::Human::Systems::HumanPathRemoveSystem>();
        _rig.Add<Features::Enemy::Systems::EnemyBrainSystem>();
        _rig.Add<Features::Towers::Systems::TowerTurretSystem>();
        _rig.Add<Features::Projectile::Systems::BulletsSystem>();
        _rig.Start();
        // The enemy holds back: both its towers are at their path limit, so it weighs and waits.
        _rig.TowerOf(1).PathsCount = 1;
        _rig.TowerOf(2).PathsCount = 1;
        // Past the enemy's start delay.
        _rig.Frames(150);
    }

    void FlyABullet() {
        const auto target = _rig.AddUnit({-6.f, -8.f}, 1);
        auto& view = _rig.World().SpawnBullet(_tpl, {-6.f, 0.f});
        const auto e = _rig.Quib().Ecs().CreateEnt();
        auto& b = _rig.Comps<Features::Projectile::Components::BulletComp>().Add(e);
        b.View = Engine::ComponentRef<World::WorldBullet>(view);
        b.ToTarget = target;
    }

    SystemsRig _rig{{.Area = 1, .Loc = 1, .Seed = 1, .Tune = {}, .LayOutTowers = true}};
    TemplateBullet _tpl;
};

TEST(AllocationCounter, CountsTheTestBinarysAllocations) {
    const auto before = TestSupport::AllocationCount();
    auto p = std::make_unique<int>(1);
    EXPECT_GT(TestSupport::AllocationCount(), before);
}

TEST_F(SteadyBattleFrames, ADragInProgressAllocatesNothing) {
    FlyABullet();
    _rig.Press(_rig.TowerPos(0));
    _rig.Frame();
    const Vec2 free{-2.f, -6.f};
    const Vec2 snapped = _rig.TowerPos(4) + Vec2{0.9f, 0.f};
    for (int i = 0; i < 4; ++i) {
        _rig.Move(i % 2 ? free : snapped);
        _rig.Frame();
    }
    const auto before = TestSupport::AllocationCount();
    for (int i = 0; i < 30; ++i) {
        _rig.Move(i % 2 ? free : snapped);
        _rig.Frame();
    }
    EXPECT_EQ(TestSupport::AllocationCount(), before);
}

TEST_F(SteadyBattleFrames, ASwipeInProgressAllocatesNothing) {
    FlyABullet();
    _rig.AddPath(0, 4, 1);
    _rig.Press({-7.f, -5.f});
    _rig.Frame();
    for (int i = 0; i < 10; ++i) {
        _rig.Move({-7.f + 0.1f * static_cast<float>(i), -5.f});
        _rig.Frame();
    }
    const auto before = TestSupport::AllocationCount();
    for (int i = 10; i < 40; ++i) {
        _rig.Move({-7.f + 0.1f * static_cast<float>(i), -5.f});
        _rig.Frame();
    }
    EXPECT_EQ(TestSupport::AllocationCount(), before);
}

// A path drawn and cut while the units of the path cut before still walk, over and over. Once the battle
// has had as many paths at once, doing it again asks the heap for nothing: the cut path's view is parked
// and taken again, the new path's lists come from the free ones, and the ECS keeps its room.
TEST(SteadyPaths, DrawingAndCuttingAPathAllocatesNothingOnceWarm) {
    SystemsRig rig{{.Area = 1, .Loc = 1, .Seed = 1, .Tune = {}, .LayOutTowers = true}};
    rig.Add<Features::Path::Systems::PathCreateSystem>();
    rig.Add<Features::Path::Systems::PathRemoveSystem>();
    rig.Add<Features::Path::Systems::PathCacheRemoveSystem>();
    rig.Start();
    using Features::Path::Components::PathComp;
    auto paths = rig.Comps<PathComp>();
    auto live =
        rig.Quib()
            .Ecs()
            .GetFilter<Quib::QuibFilter<PathComp>::Exc<Features::Path::Components::PathToBeRemovedTag>>();
    // Entities standing in for the units still walking a cut path.
    std::vector<Quib::QuibEnt> walkers;
    for (int i = 0; i < 16; ++i)
        walkers.push_back(rig.Quib().Ecs().CreateEnt());
    const Quib::QuibEnt from = rig.Tower(0);
    const Quib::QuibEnt to = rig.Tower(4);
    int made = 0;
    auto drawAndCut = [&] {
        rig.Write<Features::Path::Commands::PathCreateCmd>().Set(from, to);
        rig.Frame();
        for (Quib::QuibEnt p : live) {
            paths.Get(p).UnitsAtoB->push_back(walkers[std::size_t(made++)]);
            rig.Write<Features::Path::Commands::PathRemoveCmd>().Set(p);
        }
        rig.Frame();
    };
    for (int i = 0; i < 8; ++i)
        drawAndCut();
    ASSERT_EQ(made, 8);
    // The walkers arrive: the cut paths go, their lists free again.
    for (auto [p, path] : rig.Quib().Ecs().GetFilter<Quib::QuibFilter<PathComp>>().Each(paths))
        path.UnitsAtoB->clear();
    rig.Frame();
    ASSERT_TRUE(rig.Paths().empty());

    const auto before = TestSupport::AllocationCount();
    for (int i = 0; i < 8; ++i)
        drawAndCut();
    EXPECT_EQ(TestSupport::AllocationCount(), before);
    EXPECT_EQ(made, 16);
}

// Paths drawn between desert_1's towers, then units on their sending ends, each about to arrive: once
// one arrival has warmed the frame, the first frame in which every one of those lists yields an arrival
// (fights at towers, poofs, count changes) asks the heap for nothing. The room was made with the lists.
TEST(SteadyFights, TheFirstFrameInWhichEveryListYieldsAnArrivalAllocatesNothing) {
    SystemsRig rig{{.Area = 1, .Loc = 1, .Seed = 1, .Tune = {}, .LayOutTowers = true}};
    rig.Add<Features::Path::Systems::PathCreateSystem>();
    rig.Add<Features::Units::Systems::UnitsPathSystem>();
    rig.Add<Features::Units::Systems::UnitResolveCombatSystem>();
    rig.Start();
    DrawEveryPath(rig, true);
    using Features::Path::Components::PathComp;
    auto paths = rig.Comps<PathComp>();
    auto towerComps = rig.Comps<Features::Towers::Components::TowerComp>();
    // A unit on each sending list of the first `lists`, a little short of its target.
    const auto send = [&](std::size_t lists) {
        std::size_t n = 0;
        for (const Quib::QuibEnt p : rig.Paths()) {
            PathComp& path = paths.Get(p);
            for (const bool fromA : {true, false}) {
                if (n == lists || !(fromA ? path.IsCanSpawnA : path.IsCanSpawnB)) continue;
                const Quib::QuibEnt source = fromA ? path.TowerA : path.TowerB;
                const Quib::QuibEnt target = fromA ? path.TowerB : path.TowerA;
                const Vec2 at = towerComps.Get(target).View.Get(rig.Scene())->StartEndPointPosition();
                const Quib::QuibEnt u = rig.AddUnit(at + Vec2{0.34f, 0.f}, towerComps.Get(source).PlayerId);
                (fromA ? *path.UnitsAtoB : *path.UnitsBtoA).push_back(u);
                ++n;
            }
        }
        return n;
    };
    ASSERT_EQ(send(1), 1u);
    rig.Frames(3);
    ASSERT_TRUE(rig.Units().empty());
    // The scene has let as many unit views go in one frame before, half of them fading out.
    std::vector<World::WorldUnit*> views;
    for (std::size_t i = 0, n = 2 * rig.Paths().size(); i < n; ++i)
        views.push_back(&rig.World().SpawnUnit(TemplateUnit{}, {0.f, 0.f}));
    rig.Frame();
    for (std::size_t i = 0; i < views.size(); ++i)
        i % 2 ? views[i]->DestroyView() : views[i]->DestroyUnitWithAnim();
    rig.Frames(120);

    const std::size_t lists = send(SIZE_MAX);
    ASSERT_GE(lists, 4u) << "lists that send";
    rig.Frame(); // a step from the target
    const auto before = TestSupport::AllocationCount();
    rig.Frame();
    EXPECT_EQ(TestSupport::AllocationCount(), before);
    EXPECT_TRUE(rig.Units().empty());
}

// Every path drawn that desert_1's towers allow, then every producing tower full with units waiting:
// the first frame in which they leave on every exit asks the heap for nothing, neither for the exits by
// tower nor for the sends. The room was made with the lists.
TEST(SteadyFights, TheFirstFrameInWhichFullTowersSendOnEveryExitAllocatesNothing) {
    SystemsRig rig{{.Area = 1, .Loc = 1, .Seed = 1, .Tune = {}, .LayOutTowers = true}};
    rig.Add<Features::Path::Systems::PathCreateSystem>();
    rig.Add<Features::Towers::Systems::TowerFabSpawnCacheUnits>();
    rig.Start();
    const int towers = DrawEveryPath(rig, true);
    const auto& levels = rig.Configs().Battle.TowerLvlToMaxUnitsCount;
    auto fabs = rig.Comps<Features::Towers::Components::TowerFabComp>();
    std::size_t waiting = 0;
    for (int i = 0; i < towers; ++i) {
        if (!fabs.Has(rig.Tower(i))) continue;
        rig.TowerOf(i).UnitsCount = levels.back();
        for (std::size_t k = 0; k < levels.size(); ++k, ++waiting)
            fabs.Get(rig.Tower(i)).UnitsCache.push_back({});
    }
    const auto before = TestSupport::AllocationCount();
    rig.Frame();
    EXPECT_EQ(TestSupport::AllocationCount(), before);
    std::size_t left = 0;
    for (int i = 0; i < towers; ++i)
        if (fabs.Has(rig.Tower(i))) left += fabs.Get(rig.Tower(i)).UnitsCache.size();
    EXPECT_GE(waiting - left, 4u) << "sent";
}

// Every one-way path drawn that desert_1's towers allow, each with a unit walking. Once one path has
// been tagged and untagged by hand (so the id maps reach every path's id), the first frame in which captures
// retire every path asks the heap for nothing: the events and tags it writes, the retired paths' filter and
// the paths they fight beside had their room made with the lists.
TEST(SteadyFights, TheFirstFrameInWhichCapturesRetireEveryPathAllocatesNothing) {
    SystemsRig rig{{.Area = 1, .Loc = 1, .Seed = 1, .Tune = {}, .LayOutTowers = true}};
    rig.Add<Features::Path::Systems::PathCreateSystem>();
    rig.Add<Features::Path::Systems::PathRemoveSystem>();
    rig.Add<Features::Path::Systems::PathCacheRemoveSystem>();
    rig.Start();
    const int towers = DrawEveryPath(rig, false);
    using Features::Path::Components::PathComp;
    auto paths = rig.Comps<PathComp>();
    const std::vector<Quib::QuibEnt> drawn = rig.Paths();
    ASSERT_GE(drawn.size(), 4u);
    for (const Quib::QuibEnt p : drawn)
        paths.Get(p).UnitsAtoB->push_back(rig.AddUnit(rig.StartPoint(0), 1));
    const Quib::QuibEnt last =
        *std::max_element(drawn.begin(), drawn.end(), [](auto a, auto b) { return a.Id < b.Id; });
    auto tags = rig.Comps<Features::Path::Components::PathToBeRemovedTag>();
    tags.Add(last);
    tags.Remove(last);
    rig.Frame();

    for (int i = 0; i < towers; ++i)
        rig.Write<Features::Path::Commands::PathFromTowerRemoveCmd>().Set(rig.Tower(i));
    const auto before = TestSupport::AllocationCount();
    rig.Frame();
    EXPECT_EQ(TestSupport::AllocationCount(), before);
    EXPECT_TRUE(std::all_of(drawn.begin(), drawn.end(), [&](Quib::QuibEnt p) { return tags.Has(p); }));
}

// desert_1 against the enemy, the pointer player on the human side. The warm-up runs past the most
// units, paths and effects this battle ever has at once, so its pools have grown to what it needs;
// after it, a minute of frames in which units spawn, walk, arrive and fall at towers, turrets shoot
// and effects play allocates nothing. QUIB_ALLOC_TRACE=1 prints where an allocation came from.
TEST(SteadyBattle, ALongSeededBattleOnShippedDataAllocatesNothingOnceWarm) {
    constexpr int WarmUp = 7200;
    Scenario s(1, 1, 4242);
    const auto r = s.Play(WarmUp + 3600, false, 0, WarmUp);
    EXPECT_EQ(r.Broken, "");
    EXPECT_EQ(r.Warm.Frames, 3601);
    EXPECT_GT(r.Warm.TowerFights, 0);
    EXPECT_GT(r.Warm.Effects, 0);
    EXPECT_EQ(r.Warm.Allocations, 0u);
}

} // namespace
} // namespace Game::Testing
