#include "game/Features/Units/Systems/UnitsPathSystem.h"

#include "engine/Scene/Scene.h"
#include "engine/Time.h"
#include "framework/Common/Error.h"
#include "game/Configs/ConfigsCtx.h"
#include "game/Contexts/ICtxForSystems.h"
#include "game/Features/Units/Systems/UnitStep.h"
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
    MakeRoom();
    MoveUnits();
    KillUnits();
}

void UnitsPathSystem::MakeRoom() {
    if (const std::size_t lists = _battleService->UnitListsMade(); lists > _walksRoomFor) {
        _walksRoomFor = lists;
        _walks.reserve(lists);
    }
    if (const std::size_t sending = _battleService->UnitListsWithRoom(); sending > _signalsRoomFor) {
        _signalsRoomFor = sending;
        _resolveTowerCombatCmd.Reserve(static_cast<std::int32_t>(sending));
        _resolveUnitCombatCmd.Reserve(static_cast<std::int32_t>(sending / 2));
    }
}

// A step reads the list's entry (the unit, its view, its speed) and its view's position in the
// scene. Cursors ahead of the walk ask for the list's entries, then (the entries having come) the
// position, running on across the ends of lists, so that neither a unit nor a list waits on memory.
// A unit's component is read on its first step only, and again once any watched speed changed (see
// UnitSpeed). A listed unit lives: whatever destroys a unit takes it off its list at once (the battle
// tests check it every frame), so the walk does not ask the unit's id map again.
// Each position is a line of its own: asked for too far ahead, they fill the misses in flight and the
// entries' requests behind them come late.
namespace {
constexpr std::size_t EntriesAhead = 96; // the list's entries
constexpr std::size_t FarAhead = 24;     // the view's position
constexpr std::size_t NearAhead = 12;    // the component, when it is read
constexpr std::size_t ListsAhead = 8;    // the lists themselves
} // namespace

bool UnitsPathSystem::Settle(Cursor& c) {
    const std::size_t n = _walks.size();
    c.Index = 0;
    for (; c.Walk < n; ++c.Walk) {
        c.Ring = _walks[c.Walk].List->Entries();
        if (c.Ring.Size > 0) {
            c.Refresh = _walks[c.Walk].Refresh;
            return true;
        }
    }
    c.Ring = {};
    return false;
}

// A cursor keeps the list it is in as it found it: the walk changes a list only where it ends, so a
// cursor past that end reads entries that are no longer listed, which only asks for memory in vain.
template <UnitsPathSystem::EAhead What> void UnitsPathSystem::StepAhead(Cursor& c) {
    if (c.Index >= c.Ring.Size) {
        if (c.Walk >= _walks.size()) return;
        ++c.Walk;
        if (!Settle(c)) return;
    }
    const UnitList::Entry& e = c.Ring.Data[(c.Ring.Head + c.Index++) & c.Ring.Mask];
    if constexpr (What == EAhead::Entries) {
        __builtin_prefetch(&e);
    } else if constexpr (What == EAhead::Far) {
        if (e.View) _world->Scene().Prefetch(e.View);
    } else {
        if (c.Refresh || !e.View) _units.PrefetchComp(e.Unit);
    }
}

template <UnitsPathSystem::EAhead What>
void UnitsPathSystem::StartAt(Cursor& c, std::size_t walk, std::size_t ahead) {
    c.Walk = walk;
    Settle(c);
    for (std::size_t k = 0; k < ahead; ++k)
        StepAhead<What>(c);
}

void UnitsPathSystem::CatchUp(std::size_t walk) {
    if (_entries.Walk < walk) StartAt<EAhead::Entries>(_entries, walk, EntriesAhead);
    if (_far.Walk < walk) StartAt<EAhead::Far>(_far, walk, FarAhead);
    if (_near.Walk < walk) StartAt<EAhead::Near>(_near, walk, NearAhead);
}

void UnitsPathSystem::MoveUnits() {
    ++_pass;
    _walks.clear();
    for (Quib::QuibEnt e : _pathFilter) {
        PathComp& path = _paths.Get(e);
        const bool refresh = path.SpeedChanges != 0;
        path.SpeedChanges = 0;
        _walks.push_back({path.UnitsAtoB.get(), path.TowerB, &path, refresh});
        _walks.push_back({path.UnitsBtoA.get(), path.TowerA, &path, refresh});
    }
    const std::size_t n = _walks.size();
    for (std::size_t w = 0; w < std::min(n, ListsAhead); ++w)
        __builtin_prefetch(_walks[w].List);
    StartAt<EAhead::Entries>(_entries, 0, EntriesAhead);
    StartAt<EAhead::Far>(_far, 0, FarAhead);
    StartAt<EAhead::Near>(_near, 0, NearAhead);
    for (std::size_t w = 0; w < n; ++w) {
        if (w + ListsAhead < n) {
            __builtin_prefetch(_walks[w + ListsAhead].List);
            PrefetchTarget(_walks[w + ListsAhead].Tower, false);
        }
        if (w + ListsAhead / 2 < n) PrefetchTarget(_walks[w + ListsAhead / 2].Tower, true);
        CatchUp(w);
        CanMovePath(_walks[w]);
        // Both lists of a path walked (nothing else moves their heads): they meet while their heads
        // and views are fresh in the cache.
        if (w % 2 == 1) FightOn(*_walks[w].Path);
    }
}

// Towers stand still while units move, so each tower's target point is found once a pass, not
// once per list that walks to it. Its view is looked up once for as long as the view's object lives
// (components leave an object only with it): the lookup reads the object's components one by one.
const Engine::Vec2* UnitsPathSystem::TargetOf(Quib::QuibEnt towerEnt) {
    const auto id = static_cast<std::size_t>(towerEnt.Id);
    if (id >= _targets.size()) _targets.resize(id + 1);
    Target& t = _targets[id];
    if (t.Pass != _pass || t.Tower != towerEnt) {
        t.Pass = _pass;
        const auto* tower = _towers.Find(towerEnt);
        const Engine::ObjectHandle object = tower ? tower->View.Object() : Engine::ObjectHandle{};
        const Engine::SceneObject* o = _world->Scene().Get(object);
        if (!o)
            t.View = nullptr;
        else if (!t.View || t.Tower != towerEnt || t.Object != object)
            t.View = o->GetComponent<World::WorldTower>();
        t.Tower = towerEnt;
        t.Object = object;
        if (t.View) t.At = t.View->StartEndPointPosition();
    }
    return t.View ? &t.At : nullptr;
}

// A tower ahead of the walk whose target point is not found yet this pass: its view's object and
// component first, then, those having come, its start point, the object the point is read from
// (where the view kept from an earlier pass says; see TargetOf).
void UnitsPathSystem::PrefetchTarget(Quib::QuibEnt tower, bool startPoint) const {
    const auto id = static_cast<std::size_t>(tower.Id);
    if (id >= _targets.size()) return;
    const Target& t = _targets[id];
    if (t.Pass == _pass || !t.View || t.Tower != tower) return;
    const Engine::Scene& scene = _world->Scene();
    if (!startPoint) {
        _towers.PrefetchComp(tower);
        scene.PrefetchObject(t.Object);
        __builtin_prefetch(t.View);
    } else if (scene.Get(t.Object)) {
        scene.PrefetchObject(t.View->StartEndPointHandle());
    }
}

// What the walk keeps of a unit from its first step on the list: the view and the speed; and the
// speed remembers the path from then on.
void UnitsPathSystem::Take(UnitList::Entry& entry, Components::UnitComp& unit, PathComp& path) {
    entry.View = unit.View.Object();
    entry.Speed = unit.MoveSpeed;
    unit.MoveSpeed.Watch(&path);
}

void UnitsPathSystem::CanMovePath(const Walk& walk) {
    UnitList& list = *walk.List;
    const Quib::QuibEnt towerEnt = walk.Tower;
    if (list.empty()) return;
    const Engine::Vec2* at = TargetOf(towerEnt);
    if (!at) return;
    const Engine::Vec2 target = *at;
    Engine::Scene& scene = _world->Scene();
    const float dt = Engine::Time::Delta();
    const float arrive = _configBattle->UnitRangeArrive;

    // Units step in batches (see UnitStep); what the steps change (the views' positions, an arrival)
    // is done in list order and an arrival ends the walk, so a batch acts as its units one by one
    // (a unit, and so its view, is listed once).
    UnitStep::Batch batch;
    std::size_t index[UnitStep::Lanes];
    Engine::Vec3* pos[UnitStep::Lanes];
    std::size_t k = 0;
    // True when a unit arrived: the walk ends there.
    const auto step = [&]() {
        unsigned moved = 0;
        unsigned arrived = 0;
        UnitStep::Run(batch, k, target, dt, arrive, moved, arrived);
        for (std::size_t j = 0; j < k; ++j) {
            if ((moved >> j) & 1u) *pos[j] = {batch.X[j], batch.Y[j], 0.f};
            if ((arrived >> j) & 1u) {
                _resolveTowerCombatCmd.Add().Set(list.At(index[j]).Unit, towerEnt);
                list.EraseAt(index[j]);
                return true; // the units behind wait for the next frame
            }
        }
        k = 0;
        return false;
    };

    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        StepAhead<EAhead::Entries>(_entries);
        StepAhead<EAhead::Far>(_far);
        StepAhead<EAhead::Near>(_near);

        UnitList::Entry& entry = list.At(i);
        if (walk.Refresh || !entry.View) {
            auto* unit = _units.Find(entry.Unit);
            if (!unit) continue;
            if (k > 0 && step()) return; // a unit is taken only once the ones ahead have stepped
            Take(entry, *unit, *walk.Path);
        }
        // The view's position, read and written in the scene's dense array (the same value
        // WorldUnit::PositionOf gives).
        Engine::Vec3* pos3 = scene.LocalPositionOf(entry.View);
        if (!pos3) continue;
        batch.X[k] = pos3->x;
        batch.Y[k] = pos3->y;
        batch.Speed[k] = entry.Speed;
        index[k] = i;
        pos[k] = pos3;
        if (++k == UnitStep::Lanes && step()) return;
    }
    if (k > 0) step();
}

void UnitsPathSystem::FightOn(const PathComp& path) {
    if (path.UnitsAtoB->empty() || path.UnitsBtoA->empty()) return;
    Engine::Scene& scene = _world->Scene();
    const Engine::Vec3* va = scene.LocalPositionOf(path.UnitsAtoB->HeadView(_units));
    const Engine::Vec3* vb = scene.LocalPositionOf(path.UnitsBtoA->HeadView(_units));
    if (!va || !vb) return;
    const Engine::Vec2 d = va->XY() - vb->XY();
    if (d.Length() < MeetDistance)
        _resolveUnitCombatCmd.Add().Set(path.UnitsAtoB->front(), path.UnitsBtoA->front(), path.UnitsAtoB,
                                        path.UnitsBtoA);
}

void UnitsPathSystem::KillUnits() {
    for (auto& cmd : _unitKillCmd) {
        if (!_units.Has(cmd.Unit)) continue;
        // A unit is listed on one path only: the one it walks, when known, else found by a search of
        // every path.
        const PathComp* walked = _units.Get(cmd.Unit).MoveSpeed.WalkedPath();
        const auto removed = [&cmd](const PathComp& path) {
            return (path.UnitsAtoB && path.UnitsAtoB->RemoveLast(cmd.Unit)) ||
                   (path.UnitsBtoA && path.UnitsBtoA->RemoveLast(cmd.Unit));
        };
        if (!walked || !removed(*walked))
            for (Quib::QuibEnt e : _pathFilter)
                if (removed(_paths.Get(e))) break;
        if (World::WorldUnit* view = _units.Get(cmd.Unit).View.Get(_world->Scene()))
            view->DestroyUnitWithAnim();
        _ecs->DestroyEnt(cmd.Unit);
    }
}

} // namespace Game::Features::Units::Systems
