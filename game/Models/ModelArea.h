#pragma once
#include "game/Models/ModelAreaUnit.h"

#include <optional>
#include <vector>

namespace Game {

// Progress through the areas and the player's upgrades.
class ModelArea {
public:
    int CurrentArea = 0;
    int CurrentLoc = 0;
    // Indexed by EUnitType; absent until UnitsService creates it.
    std::optional<std::vector<ModelAreaUnit>> UnitTypeToModel;
    int UpgradeSpawnTimeLvl = 0;

    template <class Archive> void serialize(Archive& ar);
};

} // namespace Game
