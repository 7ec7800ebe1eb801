#pragma once

#include "game/Configs/ConfigLoc.h"

#include <string>
#include <vector>

namespace Game {

struct ConfigPlayerUnit;

struct ConfigArea {
    struct UpgradeSpawnTimeLvlDesc {
        int CostMs = 0;   // price of the next level while at this one
        float Time = 0.f; // seconds taken off the production interval at this level
    };

    float AreaBonusSpawnSpeed = 0.f;
    std::string AreaId;
    std::vector<ConfigLoc> Locs;
    // Indexed by unit type; an entry may be absent (null): that type has no table in this area.
    std::vector<const ConfigPlayerUnit*> UnitTypeToPlayerUnit;
    std::vector<UpgradeSpawnTimeLvlDesc> UpgradeSpawnTimeLvls;
};

} // namespace Game
