/*
 * Turns reports of changed garrisons into stored tower levels, and sends a level event, plus a
 * range command for turrets, when the level differs from the stored one.
 */
#include "game/Features/Towers/Systems/TowerLevelSystem.h"

#include "game/Configs/ConfigsCtx.h"
#include "game/Contexts/ICtxForSystems.h"

namespace Game::Features::Towers::Systems {

void TowerLevelSystem::Init(Quib::IQuibSystemsInitData& initData) {
    _configBattle = &dynamic_cast<ICtxForSystems&>(initData).Configs().Battle;
}

void TowerLevelSystem::Run() {
    for (auto& ev : _towerUnitsCountChangedEv) {
        if (!_towers.Has(ev.Tower)) continue;
        auto& tower = _towers.Get(ev.Tower);
        const int level = CalculateLevel(_configBattle->TowerLvlToMaxUnitsCount, tower.UnitsCount);
        if (level == tower.Level) continue;
        const bool isUp = tower.Level < level;
        tower.Level = level;
        _towerLevelChangeEv.Add().Set(ev.Tower, isUp);
        if (_towerTurrets.Has(ev.Tower)) _turretChangeRangeCmd.AddNf().Set(ev.Tower);
    }
}

int TowerLevelSystem::CalculateLevel(std::span<const int> thresholds, int count) {
    const int n = static_cast<int>(thresholds.size());
    if (n == 0 || count < thresholds[0]) return 0;
    if (n <= 2) return 1;
    // With thresholds {5, 10, 20, 40}, a count of 12 passes 10 but not 20 and gives level 2. A
    // count of 20 runs out of the loop and gives 3, so the 40 is not compared.
    for (int i = 1; i <= n - 2; ++i)
        if (count < thresholds[static_cast<std::size_t>(i)]) return i;
    return n - 1;
}

} // namespace Game::Features::Towers::Systems
