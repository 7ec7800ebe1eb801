/*
 * Destroys retired paths once both their unit lists are empty, and until then lets their units
 * fight those on other paths between the same towers. Run destroys first, so a path emptied
 * afterwards waits for another Run. Opponents are found through _joined, which holds the paths
 * sorted by tower pair. Fights are only requested here, as ResolveUnitCombatCmd entries; the unit
 * lists are left untouched.
 */
#include "game/Features/Path/Systems/PathCacheRemoveSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/Common/Error.h"
#include "game/Contexts/ICtxForSystems.h"
#include "game/World/WorldCtx.h"
#include "game/World/WorldUnit.h"

#include <algorithm>

namespace Game::Features::Path::Systems {

using Path::Components::PathComp;
using Path::Components::UnitListRef;

namespace {

constexpr float MeetDistance = 0.5f;

} // namespace

void PathCacheRemoveSystem::Init(Quib::IQuibSystemsInitData& initData) {
    _world = dynamic_cast<ICtxForSystems&>(initData).World();
    if (!_world) throw Quib::Error("PathCacheRemoveSystem needs the world context");
}

void PathCacheRemoveSystem::Run() {
    if (!_battleService->IsPlayMode()) return;
    RemovePaths();
    UnitsFightOnHiddenPath();
}

void PathCacheRemoveSystem::RemovePaths() {
    for (Quib::QuibEnt e : _pathToBeRemovedTagFilter) {
        const PathComp& path = _paths.Get(e);
        if (path.UnitsAtoB->empty() && path.UnitsBtoA->empty()) _ecs->DestroyEnt(e);
    }
}

// A path's two towers always differ, so the paths beside a retired one are those that join the same
// pair of towers; they are visited in filter order, as a walk of all paths would meet them.
void PathCacheRemoveSystem::UnitsFightOnHiddenPath() {
    _pathToBeRemovedTagFilter.ReserveIds();
    if (const std::size_t lists = _battleService->UnitListsMade(); lists > _roomFor) {
        _roomFor = lists;
        _joined.reserve(lists / 2);
        _pathToBeRemovedTagFilter.Reserve(static_cast<std::int32_t>(lists / 2));
    }
    // With nothing retired the sort is put off; the outdated stamp makes a later frame do it.
    if (_pathToBeRemovedTagFilter.IsEmpty()) return;
    // A path joins the same towers all its life, so the sorted paths hold until a path comes or goes.
    if (const std::uint64_t stamp = _pathFilter.MembersStamp(); stamp != _joinedStamp) {
        _joined.clear();
        // std::sort is not stable, so this number is what keeps filter order within a tower pair.
        int order = 0;
        for (auto [qe, q] : _pathFilter.Each(_paths))
            _joined.push_back({std::min(q.TowerA, q.TowerB), std::max(q.TowerA, q.TowerB), order++, qe});
        std::sort(_joined.begin(), _joined.end());
        _joinedStamp = stamp;
    }
    for (Quib::QuibEnt pe : _pathToBeRemovedTagFilter) {
        if (!_paths.Has(pe)) continue;
        const PathComp& p = _paths.Get(pe);
        // Order -1 sorts before every stored entry of the pair, so lower_bound lands on the first
        // one. Towers 7 and 3 give Low 3 and High 7 whichever way the path runs.
        const JoinedPath key{std::min(p.TowerA, p.TowerB), std::max(p.TowerA, p.TowerB), -1, {}};
        for (auto it = std::lower_bound(_joined.begin(), _joined.end(), key);
             it != _joined.end() && it->Low == key.Low && it->High == key.High; ++it) {
            if (it->Path == pe) continue;
            const PathComp& q = _paths.Get(it->Path);
            TryPair(p.UnitsAtoB, q.UnitsBtoA);
            TryPair(p.UnitsBtoA, q.UnitsAtoB);
            // When q runs the other way round, 7 to 3 against 3 to 7, the two A-to-B lists are the
            // ones walking towards each other.
            TryPair(p.UnitsAtoB, q.UnitsAtoB);
        }
    }
}

void PathCacheRemoveSystem::TryPair(const UnitListRef& sideA, const UnitListRef& sideB) {
    // front() needs a unit in both lists.
    if (sideA->empty() || sideB->empty() || sideA == sideB) return;
    const Quib::QuibEnt a = sideA->front();
    const Quib::QuibEnt b = sideB->front();
    if (a == b) return;
    Engine::Scene& scene = _world->Scene();
    const Engine::Vec3* va = scene.LocalPositionOf(sideA->HeadView(_units));
    const Engine::Vec3* vb = scene.LocalPositionOf(sideB->HeadView(_units));
    if (!va || !vb) return;
    const Engine::Vec2 d = va->XY() - vb->XY();
    // Heads 0.3 apart on both axes are about 0.42 apart and fight; 0.4 on both gives about 0.57
    // and they do not.
    if (d.Length() < MeetDistance) _resolveUnitCombatCmd.Add().Set(a, b, sideA, sideB);
}

} // namespace Game::Features::Path::Systems
