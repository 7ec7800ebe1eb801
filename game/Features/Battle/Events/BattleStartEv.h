#pragma once

#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::Features::Battle::Events {

// A battle has started on this area and location.
struct BattleStartEv : Quib::Signal {
    int AreaId = 0;
    int LocId = 0;

    void Set(int areaId, int locId) {
        AreaId = areaId;
        LocId = locId;
    }
};

} // namespace Game::Features::Battle::Events
