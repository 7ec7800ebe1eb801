#include "game/Features/Path/Systems/PathCacheRemoveSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/Common/Error.h"
#include "game/Contexts/ICtxForSystems.h"
#include "game/World/WorldCtx.h"
#include "game/World/WorldUnit.h"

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

void PathCacheRemoveSystem::UnitsFightOnHiddenPath() {
    for (Quib::QuibEnt pe : _pathToBeRemovedTagFilter) {
        if (!_paths.Has(pe)) continue;
        const PathComp& p = _paths.Get(pe);
        for (Quib::QuibEnt qe : _pathFilter) {
            if (qe == pe) continue;
            const PathComp& q = _paths.Get(qe);
            const bool joinsA = p.TowerA == q.TowerA || p.TowerA == q.TowerB;
            const bool joinsB = p.TowerB == q.TowerA || p.TowerB == q.TowerB;
            if (!joinsA || !joinsB) continue;
            TryPair(p.UnitsAtoB, q.UnitsBtoA);
            TryPair(p.UnitsBtoA, q.UnitsAtoB);
            TryPair(p.UnitsAtoB, q.UnitsAtoB);
        }
    }
}

void PathCacheRemoveSystem::TryPair(const UnitListRef& sideA, const UnitListRef& sideB) {
    if (sideA->empty() || sideB->empty() || sideA == sideB) return;
    const Quib::QuibEnt a = sideA->front();
    const Quib::QuibEnt b = sideB->front();
    if (a == b || !_units.Has(a) || !_units.Has(b)) return;
    Engine::Scene& scene = _world->Scene();
    const auto* va = scene.Get(_units.Get(a).View.Object());
    const auto* vb = scene.Get(_units.Get(b).View.Object());
    if (!va || !vb) return;
    const Engine::Vec2 d = World::WorldUnit::PositionOf(*va) - World::WorldUnit::PositionOf(*vb);
    if (d.Length() < MeetDistance) _resolveUnitCombatCmd.Add().Set(a, b, sideA, sideB);
}

} // namespace Game::Features::Path::Systems
