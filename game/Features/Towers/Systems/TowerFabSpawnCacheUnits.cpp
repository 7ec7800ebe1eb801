#include "game/Features/Towers/Systems/TowerFabSpawnCacheUnits.h"

#include "framework/Common/Error.h"
#include "game/Configs/ConfigsCtx.h"
#include "game/Contexts/ICtxForSystems.h"

namespace Game::Features::Towers::Systems {

using Path::Components::PathComp;

void TowerFabSpawnCacheUnits::Init(Quib::IQuibSystemsInitData& initData) {
    _configBattle = &dynamic_cast<ICtxForSystems&>(initData).Configs().Battle;
    if (_configBattle->TowerLvlToMaxUnitsCount.size() < 3)
        throw Quib::Error("TowerLvlToMaxUnitsCount needs at least three entries");
}

void TowerFabSpawnCacheUnits::Run() {
    const int full = _configBattle->TowerLvlToMaxUnitsCount[2];
    for (Quib::QuibEnt towerEnt : _towerFilter) {
        if (!_towerFabs.Has(towerEnt) || _towers.Get(towerEnt).UnitsCount < full) continue;
        auto& cache = _towerFabs.Get(towerEnt).UnitsCache;
        for (Quib::QuibEnt pathEnt : _pathFilter) {
            if (cache.empty()) break;
            if (_pathToBeRemovedTags.Has(pathEnt)) continue;
            const PathComp& path = _paths.Get(pathEnt);
            const bool fromA = path.TowerA == towerEnt;
            if (!fromA && !(path.TowerB == towerEnt && path.IsCanSpawnB)) continue;
            _towerFabSpawnUnitCmd.Add().Set(cache.front(), pathEnt, fromA);
            cache.pop_front();
        }
    }
}

} // namespace Game::Features::Towers::Systems
