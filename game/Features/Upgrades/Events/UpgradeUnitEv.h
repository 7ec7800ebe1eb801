/*
 * Signal data for one purchase, including the unit type it was for.
 */
#pragma once

#include "framework/Ecs/QuibEntryKinds.h"
#include "game/Configs/EUnitType.h"

namespace Game::Features::Upgrades::Events {

// A unit level was bought.
struct UpgradeUnitEv : Quib::Signal {
    int AreaId = 0;
    EUnitType UnitType = EUnitType::Easy;
    int UpgradeN = 0;
    int Price = 0;
    int LocId = 0;

    // Here upgradeN comes before price, the reverse of UpgradeSpawnTimeEv::Set, and both are ints.
    void Set(int areaId, int locId, int upgradeN, int price, EUnitType unitType) {
        AreaId = areaId;
        LocId = locId;
        UpgradeN = upgradeN;
        Price = price;
        UnitType = unitType;
    }
};

} // namespace Game::Features::Upgrades::Events
