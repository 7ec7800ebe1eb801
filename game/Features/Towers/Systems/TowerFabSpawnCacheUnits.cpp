/*
 * Sends units that wait in full towers out along paths. Run first grows the buffers, then walks
 * the towers, and at the first full one with a waiting unit builds an index of path ends grouped
 * by tower id. Each matching end then takes one unit from the front of the queue as a
 * TowerFabSpawnUnitCmd, which TowerFabSystem turns into a unit on the path.
 */
#include "game/Features/Towers/Systems/TowerFabSpawnCacheUnits.h"

#include "framework/Common/Error.h"
#include "game/Configs/ConfigsCtx.h"
#include "game/Contexts/ICtxForSystems.h"

#include <algorithm>

namespace Game::Features::Towers::Systems {

using Path::Components::PathComp;

void TowerFabSpawnCacheUnits::Init(Quib::IQuibSystemsInitData& initData) {
    _configBattle = &dynamic_cast<ICtxForSystems&>(initData).Configs().Battle;
    // Run reads entry 2, so a shorter table has to fail here rather than be indexed past its end.
    if (_configBattle->TowerLvlToMaxUnitsCount.size() < 3)
        throw Quib::Error("TowerLvlToMaxUnitsCount needs at least three entries");
}

void TowerFabSpawnCacheUnits::MakeRoom() {
    if (const std::size_t sending = _battleService->UnitListsWithRoom(); sending > _sendsRoomFor) {
        _sendsRoomFor = sending;
        _towerFabSpawnUnitCmd.Reserve(static_cast<std::int32_t>(sending));
    }
    const std::size_t lists = _battleService->UnitListsMade();
    if (lists <= _exitsRoomFor) return;
    _exitsRoomFor = lists;
    _exits.reserve(lists);
    std::size_t ids = 0;
    // An id needs its own slot and the one after it, which marks the end of its group: a highest
    // id of 7 needs 9 slots.
    for (Quib::QuibEnt towerEnt : _towerFilter)
        ids = std::max(ids, static_cast<std::size_t>(towerEnt.Id) + 2);
    if (_firstExit.size() < ids) _firstExit.resize(ids, 0);
    _nextExit.reserve(_firstExit.size());
}

void TowerFabSpawnCacheUnits::Run() {
    MakeRoom();
    const int full = _configBattle->TowerLvlToMaxUnitsCount[2];
    bool sorted = false;
    for (Quib::QuibEnt towerEnt : _towerFilter) {
        if (!_towerFabs.Has(towerEnt) || _towers.Get(towerEnt).UnitsCount < full) continue;
        auto& cache = _towerFabs.Get(towerEnt).UnitsCache;
        if (cache.empty()) continue;
        if (!sorted) SortPathsByTower();
        sorted = true;
        const auto id = static_cast<std::size_t>(towerEnt.Id);
        if (id + 1 >= _firstExit.size()) continue;
        // Each end takes at most one unit per run: with 5 waiting units and 2 ends, 2 leave and 3
        // stay.
        for (std::size_t i = _firstExit[id]; i < _firstExit[id + 1] && !cache.empty(); ++i) {
            const Exit& exit = _exits[i];
            if (exit.Tower != towerEnt) continue; // an earlier tower with the same id
            _towerFabSpawnUnitCmd.Add().Set(cache.front(), exit.Path, exit.FromA);
            cache.pop_front();
        }
    }
}

// Every live path end a tower may send from (its TowerA end, or its TowerB end once that spawns),
// grouped by tower id in the path filter's order: one pass over the paths instead of one per full
// tower.
void TowerFabSpawnCacheUnits::SortPathsByTower() {
    std::fill(_firstExit.begin(), _firstExit.end(), 0);
    auto count = [this](Quib::QuibEnt tower) {
        const auto id = static_cast<std::size_t>(tower.Id);
        if (id + 2 > _firstExit.size()) _firstExit.resize(id + 2, 0);
        // Counting one slot late makes the running sum below yield start positions: with 2 ends at
        // id 1 and 1 at id 2, slots 0, 0, 2, 1 become 0, 0, 2, 3, so id 1 owns entries 0 and 1 and
        // id 2 owns entry 2.
        ++_firstExit[id + 1];
    };
    _exitsCount = 0;
    for (Quib::QuibEnt pathEnt : _pathFilter) {
        if (_pathToBeRemovedTags.Has(pathEnt)) continue;
        const PathComp& path = _paths.Get(pathEnt);
        count(path.TowerA);
        ++_exitsCount;
        if (path.IsCanSpawnB && !(path.TowerB == path.TowerA)) {
            count(path.TowerB);
            ++_exitsCount;
        }
    }
    for (std::size_t i = 1; i < _firstExit.size(); ++i)
        _firstExit[i] += _firstExit[i - 1];
    if (_exits.size() < _exitsCount) _exits.resize(_exitsCount);
    _nextExit.assign(_firstExit.begin(), _firstExit.end());
    // The conditions must match the counting pass, or an entry would land in another tower's
    // group.
    for (Quib::QuibEnt pathEnt : _pathFilter) {
        if (_pathToBeRemovedTags.Has(pathEnt)) continue;
        const PathComp& path = _paths.Get(pathEnt);
        _exits[_nextExit[std::size_t(path.TowerA.Id)]++] = {path.TowerA, pathEnt, true};
        if (path.IsCanSpawnB && !(path.TowerB == path.TowerA))
            _exits[_nextExit[std::size_t(path.TowerB.Id)]++] = {path.TowerB, pathEnt, false};
    }
}

} // namespace Game::Features::Towers::Systems
