#pragma once

#include "framework/Ecs/QuibEntryKinds.h"
#include "game/Configs/EUnitType.h"

namespace Game::Features::Upgrades::Commands {

// Buy the next level of a unit type.
struct UpgradeButtonCmd : Quib::Signal {
    EUnitType UnitType = EUnitType::Easy;

    void Set(EUnitType unitType) { UnitType = unitType; }
};

} // namespace Game::Features::Upgrades::Commands
