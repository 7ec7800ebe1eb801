/*
 * Signal data for one purchase, filled in a single Set call.
 */
#pragma once

#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::Features::Upgrades::Events {

// A spawn-time level was bought.
struct UpgradeSpawnTimeEv : Quib::Signal {
    int AreaId = 0;
    int UpgradeN = 0;
    int Price = 0;
    int LocId = 0;

    // Price comes before upgradeN here; swapped ints would still compile.
    void Set(int areaId, int locId, int price, int upgradeN) {
        AreaId = areaId;
        LocId = locId;
        Price = price;
        UpgradeN = upgradeN;
    }
};

} // namespace Game::Features::Upgrades::Events
