/*
 * Retires paths when a tower gives up all its paths, when a path is cut and when a tower's level
 * no longer allows its path count. Retiring removes the view and tags the entity, which lives on
 * with its unit lists; later handlers in the same Run skip tagged paths. Where the other end was
 * still sending, a PathCreateCmd asks for a new path from that end. PathsCount has to match a
 * tower's sending ends, so the handlers lower it as ends stop.
 */
#include "game/Features/Path/Systems/PathRemoveSystem.h"

#include "framework/Common/Error.h"
#include "game/Contexts/ICtxForSystems.h"
#include "game/Helpers/PlayerHelper.h"
#include "game/World/WorldCtx.h"
#include "game/World/WorldPath.h"
#include "game/World/WorldPathsContainer.h"

namespace Game::Features::Path::Systems {

using Path::Components::PathComp;
using Towers::Components::TowerComp;

void PathRemoveSystem::Init(Quib::IQuibSystemsInitData& initData) {
    _world = dynamic_cast<ICtxForSystems&>(initData).World();
    if (!_world) throw Quib::Error("PathRemoveSystem needs the world context");
}

void PathRemoveSystem::Run() {
    if (!_battleService->IsPlayMode()) return;
    MakeRoom();
    RemovePathsFromTower();
    RemovePath();
    RemovePathAfterLevelChange();
}

void PathRemoveSystem::MakeRoom() {
    // Any path may retire, whatever id it took.
    _pathToBeRemovedTags.ReserveIds();
    const std::size_t lists = _battleService->UnitListsMade();
    if (lists <= _roomFor) return;
    _roomFor = lists;
    const auto paths = static_cast<std::int32_t>(lists / 2);
    _towerPathCountChangeEv.Reserve(2 * paths);
    _pathCreateCmd.Reserve(paths);
    _pathRemoveEv.Reserve(paths);
    _pathToBeRemovedTags.Reserve(paths);
}

void PathRemoveSystem::DropEnd(Quib::QuibEnt towerEnt, bool isSpawning) {
    // An end that was not spawning was never counted, so dropping it must not lower the count.
    if (isSpawning && _towers.Has(towerEnt)) --_towers.Get(towerEnt).PathsCount;
}

void PathRemoveSystem::Retire(Quib::QuibEnt pathEnt, PathComp& path) {
    if (World::WorldPath* view = path.View.Get(_world->Scene())) _world->PathsContainer().RemovePath(*view);
    path.View = {};
    _pathToBeRemovedTags.Add(pathEnt);
}

void PathRemoveSystem::RemovePathsFromTower() {
    for (auto& cmd : _pathFromTowerRemoveCmd) {
        const Quib::QuibEnt t = cmd.Tower;
        for (Quib::QuibEnt e : _pathFilter) {
            if (_pathToBeRemovedTags.Has(e)) continue;
            PathComp& path = _paths.Get(e);
            // Tower t held the A end while B was answering. With t as 3 and B as 7, tower 7 loses
            // one from its count, and the request (7, 3) counts it again if accepted.
            if (path.IsCanSpawnB && path.TowerA == t) {
                DropEnd(path.TowerB, true);
                _towerPathCountChangeEv.Add().Set(path.TowerB);
                path.IsCanSpawnA = false;
                Retire(e, path);
                _pathCreateCmd.Add().Set(path.TowerB, path.TowerA);
            } else if (path.IsCanSpawnB && path.TowerB == t) {
                DropEnd(path.TowerA, path.IsCanSpawnA);
                // The re-made path counts for A again, but A's pips must show the drop even when it is
                // refused.
                _towerPathCountChangeEv.Add().Set(path.TowerA);
                path.IsCanSpawnB = false;
                Retire(e, path);
                _pathCreateCmd.Add().Set(path.TowerA, path.TowerB);
            } else if (path.TowerA == t) {
                // Nobody answers on this path, so nothing is made again. A one-way path that only
                // arrives at t matches no branch and stays.
                Retire(e, path);
                _pathRemoveEv.Add().Set(e);
            }
        }
        // The paths t was sending on are all retired by now, so its count is set outright and the
        // branches above need no DropEnd for t.
        if (_towers.Has(t)) _towers.Get(t).PathsCount = 0;
    }
}

void PathRemoveSystem::RemovePath() {
    for (auto& cmd : _pathRemoveCmd) {
        const Quib::QuibEnt e = cmd.Path;
        // A path cut twice in one swipe, or already retired, has nothing left to take away.
        if (!_paths.Has(e) || _pathToBeRemovedTags.Has(e)) continue;
        PathComp& path = _paths.Get(e);
        // On an enemy's path the player can only take back an answering end of their own; the path
        // itself stays, with its A end unchanged.
        if (PlayerHelper::IsEnemy(path.PlayerId)) {
            if (!path.IsCanSpawnB || !_towers.Has(path.TowerB) ||
                !PlayerHelper::IsPlayer(_towers.Get(path.TowerB).PlayerId))
                continue;
            DropEnd(path.TowerB, true);
            path.IsCanSpawnB = false;
            if (World::WorldPath* view = path.View.Get(_world->Scene())) view->SetActiveOneLine();
            _towerPathCountChangeEv.Add().Set(path.TowerB);
            continue;
        }
        DropEnd(path.TowerA, path.IsCanSpawnA);
        _towerPathCountChangeEv.Add().Set(path.TowerA);
        Retire(e, path);
        _pathRemoveEv.Add().Set(e);
        if (path.IsCanSpawnB) {
            DropEnd(path.TowerB, true);
            _towerPathCountChangeEv.Add().Set(path.TowerB);
            _pathCreateCmd.Add().Set(path.TowerB, path.TowerA);
        }
    }
}

void PathRemoveSystem::RemovePathAfterLevelChange() {
    for (auto& ev : _towerLevelChangeEv) {
        const Quib::QuibEnt t = ev.Tower;
        if (!_towers.Has(t)) continue;
        const TowerComp& tower = _towers.Get(t);
        // The limit is Level + 1 paths: at Level 1 two paths are fine and a third is one too many.
        if (tower.Level + 1 >= tower.PathsCount) return;

        Quib::QuibEnt oneWay;
        Quib::QuibEnt twoWay;
        for (Quib::QuibEnt e : _pathFilter) {
            if (_pathToBeRemovedTags.Has(e)) continue;
            const PathComp& path = _paths.Get(e);
            if (path.TowerA != t) continue;
            // A default entity, which must hold no path, stands for "not found", so the first
            // match in filter order is kept.
            if (!path.IsCanSpawnB && !_paths.Has(oneWay)) oneWay = e;
            // Takes any path from t, one-way too, but is read only when no one-way path was found,
            // so by then it is an answered one.
            if (!_paths.Has(twoWay)) twoWay = e;
        }
        // A one-way path goes first, as it costs no other tower a sending end.
        if (_paths.Has(oneWay)) {
            PathComp& path = _paths.Get(oneWay);
            DropEnd(t, path.IsCanSpawnA);
            Retire(oneWay, path);
            _pathRemoveEv.Add().Set(oneWay);
            return;
        }
        if (_paths.Has(twoWay)) {
            PathComp& path = _paths.Get(twoWay);
            DropEnd(t, path.IsCanSpawnA);
            DropEnd(path.TowerB, path.IsCanSpawnB);
            _towerPathCountChangeEv.Add().Set(t);
            _towerPathCountChangeEv.Add().Set(path.TowerB);
            Retire(twoWay, path);
            _pathRemoveEv.Add().Set(twoWay);
            _pathCreateCmd.Add().Set(path.TowerB, t);
            return;
        }
    }
}

} // namespace Game::Features::Path::Systems
