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
    for (Quib::QuibEnt e : _pathFilter) {
        PathComp& path = _paths.Get(e);
        CanMovePath(*path.UnitsAtoB, path.TowerB);
        CanMovePath(*path.UnitsBtoA, path.TowerA);
    }
}

void UnitsPathSystem::CanMovePath(UnitList& list, Quib::QuibEnt towerEnt) {
    if (list.empty() || !_towers.Has(towerEnt)) return;
    Engine::Scene& scene = _world->Scene();
    const World::WorldTower* tower = _towers.Get(towerEnt).View.Get(scene);
    if (!tower) return;
    const Engine::Vec2 target = tower->StartEndPointPosition();
    const float dt = Engine::Time::Delta();
    const float arrive = _configBattle->UnitRangeArrive;

    for (std::size_t i = 0; i < list.size(); ++i) {
        const Quib::QuibEnt u = list[i];
        if (!_units.Has(u)) continue;
        const auto& unit = _units.Get(u);
        // The view's position, read and written in the scene's dense array (the same value
        // WorldUnit::PositionOf gives).
        Engine::Vec3* at = scene.LocalPositionOf(unit.View.Object());
        if (!at) continue;

        Engine::Vec2 pos = at->XY();
        const Engine::Vec2 d = target - pos;
        const float step = unit.MoveSpeed * dt;
        if (d.x != 0.f || d.y != 0.f) {
            if (step >= 0.f && d.LengthSquared() <= step * step)
                pos = target;
            else
                pos += d.Normalized() * step;
            *at = {pos, 0.f};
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
