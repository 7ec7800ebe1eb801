#pragma once

#include "game/Configs/EUnitType.h"

#include <string>
#include <vector>

namespace Game {

class ConfigTowerBase;
struct LocLayout;

// One tower of a location.
struct TowerLocDesc {
    const ConfigTowerBase* TowerBase = nullptr;
    EUnitType UnitType = EUnitType::Easy;
    int LocTowerId = 0;
    int PlayerId = 0;
    int StartUnitsCount = 0;
};

struct ConfigLoc {
    std::string Id;
    float EnemyFirstActionDelayTime = 0.f;
    float EnemyTimeBeforeCreatePath = 0.f;
    float EnemySpawnIntervalBonus = 0.f;
    std::vector<int> EnemyUnityTypeToDamage;
    std::vector<int> NeutralTowerTypeToDamage;
    const LocLayout* LocPrefab = nullptr;
    int TowerRewardMs = 0;
    std::vector<TowerLocDesc> Towers;
};

} // namespace Game
