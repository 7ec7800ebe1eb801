/*
 * Produces units for towers: along a path as world units, or as garrison growth where no path
 * touches the tower. In play mode Run serves the timed path ends first, then towers without paths,
 * then the commands for cached units. Both ways onto a path meet in SpawnUnitInternal, which
 * creates the entity, its view and its place in the path's unit list. Both kinds of timer take
 * their interval from CalculateSpawnInterval, so owner, level, path count and area affect them
 * alike.
 */
#include "game/Features/Towers/Systems/TowerFabSystem.h"

#include "engine/Time.h"
#include "framework/Common/Error.h"
#include "game/Configs/ConfigsCtx.h"
#include "game/Contexts/ICtxForSystems.h"
#include "game/Helpers/PlayerHelper.h"
#include "game/World/WorldCtx.h"
#include "game/World/WorldTower.h"
#include "game/World/WorldUnit.h"

#include <algorithm>
#include <cstdint>

namespace Game::Features::Towers::Systems {

using Path::Components::PathComp;
using Towers::Components::TowerComp;
using Towers::Components::TowerFabComp;
using Units::Components::UnitComp;

void TowerFabSystem::Init(Quib::IQuibSystemsInitData& initData) {
    auto& ctx = dynamic_cast<ICtxForSystems&>(initData);
    _world = ctx.World();
    _configs = &ctx.Configs();
    if (!_world) throw Quib::Error("TowerFabSystem needs the world context");
}

void TowerFabSystem::Run() {
    if (!_battleService->IsPlayMode()) return;
    ProcessPathSpawning();
    FarmWithoutPath();
    SpawnUnitFromCmd();
}

void TowerFabSystem::ProcessPathSpawning() {
    const float now = Engine::Time::Now();
    for (Quib::QuibEnt e : _pathFilter) {
        if (_pathToBeRemovedTags.Has(e)) continue;
        PathComp& path = _paths.Get(e);
        // Either end may be gone, and the source tower is read with Get further on without another
        // test.
        if (!_towers.Has(path.TowerA) || !_towers.Has(path.TowerB)) continue;
        if (now >= path.NextSpawnTimeFromA && path.IsCanSpawnA) {
            SpawnUnit(e, true);
            // Counted from the present, so missed time is not made up: with an interval of 2, a
            // spawn due at 10 but served at 13 is next due at 15, not 12.
            path.NextSpawnTimeFromA = CalculateSpawnInterval(path.TowerA) + Engine::Time::Now();
        }
        if (now >= path.NextSpawnTimeFromB && path.IsCanSpawnB) {
            SpawnUnit(e, false);
            path.NextSpawnTimeFromB = CalculateSpawnInterval(path.TowerB) + Engine::Time::Now();
        }
    }
}

void TowerFabSystem::MarkPathEnds() {
    // One pass over the paths instead of one per tower; the marks are stamped with a frame number,
    // so the array is never cleared and, once grown, never allocates.
    ++_markStamp;
    auto mark = [this](Quib::QuibEnt tower) {
        const auto id = static_cast<std::size_t>(tower.Id);
        // Grows to at least double: id 10 in an array of 8 gives 16 slots. New slots hold 0, which
        // differs from the first stamp, 1.
        if (id >= _pathEndMarks.size()) _pathEndMarks.resize(std::max(id + 1, _pathEndMarks.size() * 2), 0);
        _pathEndMarks[id] = _markStamp;
    };
    for (Quib::QuibEnt e : _pathFilter) {
        const PathComp& path = _paths.Get(e);
        mark(path.TowerA);
        mark(path.TowerB);
    }
}

bool TowerFabSystem::TouchesAnyPath(Quib::QuibEnt tower) const {
    const auto id = static_cast<std::size_t>(tower.Id);
    // Meaningful only after MarkPathEnds has run for this frame; an id beyond the array was not
    // marked by any path.
    return id < _pathEndMarks.size() && _pathEndMarks[id] == _markStamp;
}

void TowerFabSystem::FarmWithoutPath() {
    const float now = Engine::Time::Now();
    MarkPathEnds();
    for (Quib::QuibEnt e : _towerFilter) {
        TowerComp& tower = _towers.Get(e);
        if (PlayerHelper::IsNeutral(tower.PlayerId)) continue;
        if (TouchesAnyPath(e)) continue;
        if (!_towerFabs.Has(e)) continue;
        TowerFabComp& fab = _towerFabs.Get(e);
        const auto owner = static_cast<std::size_t>(tower.PlayerId);
        if (owner >= fab.NextSpawnTime.size())
            throw Quib::Error("no spawn time for player " + std::to_string(owner));
        // Each owner has a separate time, so after a capture the new owner's entry decides, not
        // the one the previous owner advanced.
        if (fab.NextSpawnTime[owner] > now) continue;
        fab.NextSpawnTime[owner] = CalculateSpawnInterval(e) + now;
        ++tower.UnitsCount;
        _towerUnitsCountChangedEv.Add().Set(e);
    }
}

void TowerFabSystem::SpawnUnitFromCmd() {
    for (auto& cmd : _towerFabSpawnUnitCmd) {
        const UnitComp& u = cmd.UnitComp;
        // The unit is rebuilt from the copied data: type, speed, owner and kills carry over, while
        // the entity and view are new.
        SpawnUnitInternal(u.UnitType, u.MoveSpeed, u.PlayerId, cmd.PathEnt, cmd.FromA, u.Kills);
    }
}

float TowerFabSystem::CalculateSpawnInterval(Quib::QuibEnt towerEnt) const {
    const TowerComp& tower = _towers.Get(towerEnt);
    const float bonus = PlayerHelper::IsPlayer(tower.PlayerId)
                            ? _upgradesService->GetSpawnTimeBonusValue()
                            : _locService->GetCurrentLocConfig().EnemySpawnIntervalBonus;
    // The area is read now, not at start: after a move to the next area its bonus applies.
    const float areaBonus = _locService->GetCurrentAreaConfig().AreaBonusSpawnSpeed;
    // With no row for this level and path count, the tower's own interval is used.
    const auto row = _configs->Path.FindInterval(tower.Level, tower.PathsCount);
    const float interval = row ? *row : _towerFabs.Get(towerEnt).SpawnInterval;
    // Bonuses are subtracted, so a positive one speeds production up: an interval of 3 with
    // bonuses of 0.5 and 0.25 gives 2.25.
    return interval - bonus - areaBonus;
}

void TowerFabSystem::SpawnUnit(Quib::QuibEnt pathEnt, bool fromA) {
    const PathComp& path = _paths.Get(pathEnt);
    const TowerComp& source = _towers.Get(fromA ? path.TowerA : path.TowerB);
    SpawnUnitInternal(source.UnitType, static_cast<float>(_configs->Battle.UnitSpeed), source.PlayerId,
                      pathEnt, fromA, 0);
}

void TowerFabSystem::SpawnUnitInternal(EUnitType unitType, float moveSpeed, int playerId,
                                       Quib::QuibEnt pathEnt, bool fromA, int kills) {
    // A command can name a path that is gone by the time it is read; the call then does nothing.
    if (!_paths.Has(pathEnt)) return;
    PathComp& path = _paths.Get(pathEnt);
    const Quib::QuibEnt sourceEnt = fromA ? path.TowerA : path.TowerB;
    const Quib::QuibEnt targetEnt = fromA ? path.TowerB : path.TowerA;
    // Only producing towers have a unit template; nothing else may send units.
    if (!_towerFabs.Has(sourceEnt) || !_towers.Has(targetEnt)) return;
    const TowerFabComp& fab = _towerFabs.Get(sourceEnt);
    const TowerComp& source = _towers.Get(sourceEnt);
    World::WorldTower* sourceView = source.View.Get(_world->Scene());
    World::WorldTower* targetView = _towers.Get(targetEnt).View.Get(_world->Scene());
    // Tested before CreateEnt, so a failure here leaves no half-built entity behind.
    if (!sourceView || !targetView || !fab.UnitPrefab) throw Quib::Error("a producing tower lacks its views");

    const Quib::QuibEnt e = _ecs->CreateEnt();
    const Engine::Vec2 start = sourceView->StartEndPointPosition();
    const Engine::Vec2 aim = targetView->Position();
    World::WorldUnit& view = _world->SpawnUnit(*fab.UnitPrefab, start);

    UnitComp& unit = _units.Add(e);
    unit.UnitType = unitType;
    unit.View = Engine::ComponentRef<World::WorldUnit>(view);
    unit.MoveSpeed = moveSpeed;
    unit.PlayerId = playerId;
    unit.Kills = kills;

    const auto& skeletons = _configs->Areas.UnitTypeToSkeletAssetData;
    const auto& skins = _configs->Battle.PlayerIdToUnitSkinName;
    const auto typeIdx = static_cast<std::size_t>(unitType);
    const auto skinIdx = static_cast<std::size_t>(source.PlayerId);
    // A player without a skin is an error, whereas a unit type without a skeleton just passes null
    // on.
    if (skinIdx >= skins.size())
        throw Quib::Error("no unit skin for player " + std::to_string(source.PlayerId));
    view.SpawnUnitSkeleton(typeIdx < skeletons.size() ? skeletons[typeIdx] : nullptr, skins[skinIdx]);
    // The view is turned from the source's start point towards the target's position; the list the
    // entity joins next records its direction of travel.
    view.SetRotate(start, aim);

    (fromA ? *path.UnitsAtoB : *path.UnitsBtoA).push_back(e);
}

} // namespace Game::Features::Towers::Systems
