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

// Each unit's data sits in three places far apart: the id map, the component, the scene's
// position. The walk asks for them some units ahead, in a list as it goes and for the first units
// of the lists to come a few lists ahead, so that neither a unit nor a list waits on memory. The
// position is asked for through the view each unit had when last walked (kept by id), so it need
// not wait for the component; the component's own view is what the step then uses.
namespace {
constexpr std::size_t NearAhead = 12; // the component and the position
constexpr std::size_t FarAhead = 24;  // the id map and the kept view
} // namespace

template <UnitsPathSystem::EAhead What>
void UnitsPathSystem::PrefetchUnits(const UnitList& list, std::size_t from, std::size_t to) {
    to = std::min(to, list.size());
    for (std::size_t k = from; k < to; ++k) {
        const auto id = static_cast<std::size_t>(list[k].Id);
        if constexpr (What == EAhead::Far) {
            _units.PrefetchCell(list[k]);
            if (id < _walked.size()) __builtin_prefetch(&_walked[id]);
        } else {
            _units.PrefetchComp(list[k]);
            if (id < _walked.size()) _world->Scene().Prefetch(_walked[id].View);
        }
    }
}

void UnitsPathSystem::MoveUnits() {
    ++_pass;
    _walks.clear();
    for (Quib::QuibEnt e : _pathFilter) {
        PathComp& path = _paths.Get(e);
        _walks.push_back({path.UnitsAtoB.get(), path.TowerB, e});
        _walks.push_back({path.UnitsBtoA.get(), path.TowerA, e});
    }
    const std::size_t n = _walks.size();
    for (std::size_t w = 0; w < n; ++w) {
        if (w + 6 < n) __builtin_prefetch(_walks[w + 6].List);
        if (w + 4 < n && !_walks[w + 4].List->empty()) __builtin_prefetch(_walks[w + 4].List->data());
        if (w + 2 < n) PrefetchUnits<EAhead::Far>(*_walks[w + 2].List, 0, FarAhead);
        if (w + 1 < n) PrefetchUnits<EAhead::Near>(*_walks[w + 1].List, 0, NearAhead);
        CanMovePath(*_walks[w].List, _walks[w].Tower, _walks[w].Path);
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

void UnitsPathSystem::KeepWalked(Quib::QuibEnt unit, Engine::ObjectHandle view, Quib::QuibEnt path) {
    const auto id = static_cast<std::size_t>(unit.Id);
    if (id >= _walked.size()) _walked.resize(id + 1);
    _walked[id] = {unit, path, view};
}

void UnitsPathSystem::CanMovePath(UnitList& list, Quib::QuibEnt towerEnt, Quib::QuibEnt pathEnt) {
    if (list.empty()) return;
    const Engine::Vec2* at = TargetOf(towerEnt);
    if (!at) return;
    const Engine::Vec2 target = *at;
    Engine::Scene& scene = _world->Scene();
    const float dt = Engine::Time::Delta();
    const float arrive = _configBattle->UnitRangeArrive;

    // The first units were asked for while the lists before this one walked.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        PrefetchUnits<EAhead::Far>(list, i + FarAhead, i + FarAhead + 1);
        PrefetchUnits<EAhead::Near>(list, i + NearAhead, i + NearAhead + 1);

        const Quib::QuibEnt u = list[i];
        const auto* unit = _units.Find(u);
        if (!unit) continue;
        KeepWalked(u, unit->View.Object(), pathEnt);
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
        // A unit is listed on one path only: the one it was last walked on, when known, else
        // found by a search of every path.
        const auto id = static_cast<std::size_t>(cmd.Unit.Id);
        const Walked* walked = id < _walked.size() && _walked[id].Unit == cmd.Unit ? &_walked[id] : nullptr;
        if (walked && _paths.Has(walked->Path)) {
            PathComp& path = _paths.Get(walked->Path);
            RemoveUnitFromList(*path.UnitsAtoB, cmd.Unit);
            RemoveUnitFromList(*path.UnitsBtoA, cmd.Unit);
        } else {
            for (Quib::QuibEnt e : _pathFilter) {
                PathComp& path = _paths.Get(e);
                RemoveUnitFromList(*path.UnitsAtoB, cmd.Unit);
                RemoveUnitFromList(*path.UnitsBtoA, cmd.Unit);
            }
        }
        if (World::WorldUnit* view = _units.Get(cmd.Unit).View.Get(_world->Scene()))
            view->DestroyUnitWithAnim();
        _ecs->DestroyEnt(cmd.Unit);
    }
}

} // namespace Game::Features::Units::Systems
