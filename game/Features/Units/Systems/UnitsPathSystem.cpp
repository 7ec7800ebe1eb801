#include "game/Features/Units/Systems/UnitsPathSystem.h"

#include "engine/Scene/Scene.h"
#include "engine/Time.h"
#include "framework/Common/Error.h"
#include "game/Configs/ConfigsCtx.h"
#include "game/Contexts/ICtxForSystems.h"
#include "game/World/WorldCtx.h"
#include "game/World/WorldTower.h"
#include "game/World/WorldUnit.h"

#include <algorithm>

namespace Game::Features::Units::Systems {

using Path::Components::PathComp;
using Path::Components::UnitList;

namespace {

constexpr float MeetDistance = 0.5f;

} // namespace

void UnitsPathSystem::Init(Quib::IQuibSystemsInitData& initData) {
    auto& ctx = dynamic_cast<ICtxForSystems&>(initData);
    _world = ctx.World();
    _configBattle = &ctx.Configs().Battle;
    if (!_world) throw Quib::Error("UnitsPathSystem needs the world context");
}

void UnitsPathSystem::Run() {
    MoveUnits();
    FightUnits();
    KillUnits();
}

void UnitsPathSystem::MoveUnits() {
    ++_pass;
    for (Quib::QuibEnt e : _pathFilter) {
        PathComp& path = _paths.Get(e);
        CanMovePath(*path.UnitsAtoB, path.TowerB);
        CanMovePath(*path.UnitsBtoA, path.TowerA);
    }
}

// Towers stand still while units move, so each tower's target point is found once a pass, not
// once per list that walks to it.
const Engine::Vec2* UnitsPathSystem::TargetOf(Quib::QuibEnt towerEnt) {
    const auto id = static_cast<std::size_t>(towerEnt.Id);
    if (id >= _targets.size()) _targets.resize(id + 1);
    Target& t = _targets[id];
    if (t.Pass != _pass || t.Tower != towerEnt) {
        t.Pass = _pass;
        t.Tower = towerEnt;
        const auto* tower = _towers.Find(towerEnt);
        const World::WorldTower* view = tower ? tower->View.Get(_world->Scene()) : nullptr;
        t.Found = view != nullptr;
        if (view) t.At = view->StartEndPointPosition();
    }
    return t.Found ? &t.At : nullptr;
}

void UnitsPathSystem::CanMovePath(UnitList& list, Quib::QuibEnt towerEnt) {
    if (list.empty()) return;
    const Engine::Vec2* at = TargetOf(towerEnt);
    if (!at) return;
    const Engine::Vec2 target = *at;
    Engine::Scene& scene = _world->Scene();
    const float dt = Engine::Time::Delta();
    const float arrive = _configBattle->UnitRangeArrive;

    // Each unit's data sits in three places far apart (the id map, the component, the scene's
    // position), each found through the one before; asking for them a few units ahead keeps the
    // walk from waiting on memory.
    constexpr std::size_t CellAhead = 12;
    constexpr std::size_t CompAhead = 6;
    constexpr std::size_t ViewAhead = 3;
    const std::size_t n = list.size();
    for (std::size_t k = 0; k < std::min(n, CellAhead); ++k)
        _units.PrefetchCell(list[k]);
    for (std::size_t k = 0; k < std::min(n, CompAhead); ++k)
        _units.PrefetchComp(list[k]);
    for (std::size_t k = 0; k < std::min(n, ViewAhead); ++k)
        if (const auto* ahead = _units.Find(list[k])) scene.Prefetch(ahead->View.Object());

    for (std::size_t i = 0; i < n; ++i) {
        if (i + CellAhead < n) _units.PrefetchCell(list[i + CellAhead]);
        if (i + CompAhead < n) _units.PrefetchComp(list[i + CompAhead]);
        if (i + ViewAhead < n)
            if (const auto* ahead = _units.Find(list[i + ViewAhead])) scene.Prefetch(ahead->View.Object());

        const Quib::QuibEnt u = list[i];
        const auto* unit = _units.Find(u);
        if (!unit) continue;
        // The view's position, read and written in the scene's dense array (the same value
        // WorldUnit::PositionOf gives).
        Engine::Vec3* pos3 = scene.LocalPositionOf(unit->View.Object());
        if (!pos3) continue;

        Engine::Vec2 pos = pos3->XY();
        const Engine::Vec2 d = target - pos;
        const float step = unit->MoveSpeed * dt;
        if (d.x != 0.f || d.y != 0.f) {
            if (step >= 0.f && d.LengthSquared() <= step * step)
                pos = target;
            else
                pos += d.Normalized() * step;
            *pos3 = {pos, 0.f};
        }

        if (Engine::Vec2::Distance(pos, target) <= arrive) {
            _resolveTowerCombatCmd.Add().Set(u, towerEnt);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return; // the units behind wait for the next frame
        }
    }
}

void UnitsPathSystem::FightUnits() {
    Engine::Scene& scene = _world->Scene();
    for (Quib::QuibEnt e : _pathFilter) {
        const PathComp& path = _paths.Get(e);
        if (path.UnitsAtoB->empty() || path.UnitsBtoA->empty()) continue;
        const Quib::QuibEnt a = path.UnitsAtoB->front();
        const Quib::QuibEnt b = path.UnitsBtoA->front();
        if (!_units.Has(a) || !_units.Has(b)) continue;
        const Engine::Vec3* va = scene.LocalPositionOf(_units.Get(a).View.Object());
        const Engine::Vec3* vb = scene.LocalPositionOf(_units.Get(b).View.Object());
        if (!va || !vb) continue;
        const Engine::Vec2 d = va->XY() - vb->XY();
        if (d.Length() < MeetDistance) _resolveUnitCombatCmd.Add().Set(a, b, path.UnitsAtoB, path.UnitsBtoA);
    }
}

void UnitsPathSystem::RemoveUnitFromList(UnitList& list, Quib::QuibEnt unit) {
    const auto it = std::find(list.rbegin(), list.rend(), unit);
    if (it != list.rend()) list.erase(std::next(it).base());
}

void UnitsPathSystem::KillUnits() {
    for (auto& cmd : _unitKillCmd) {
        if (!_units.Has(cmd.Unit)) continue;
        for (Quib::QuibEnt e : _pathFilter) {
            PathComp& path = _paths.Get(e);
            RemoveUnitFromList(*path.UnitsAtoB, cmd.Unit);
            RemoveUnitFromList(*path.UnitsBtoA, cmd.Unit);
        }
        if (World::WorldUnit* view = _units.Get(cmd.Unit).View.Get(_world->Scene()))
            view->DestroyUnitWithAnim();
        _ecs->DestroyEnt(cmd.Unit);
    }
}

} // namespace Game::Features::Units::Systems
