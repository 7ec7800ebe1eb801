#pragma once

#include "framework/Ecs/QuibEnt.h"
#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::Features::Units::Events {

// A unit fought at a tower; TowerPlayerId is the owner after the fight.
struct UnitToTowerResolveEv : Quib::Signal {
    int UnitPlayerId = 0;
    int TowerPlayerId = 0;
    Quib::QuibEnt Tower;

    void Set(int unitPlayerId, int towerPlayerId, Quib::QuibEnt tower) {
        UnitPlayerId = unitPlayerId;
        TowerPlayerId = towerPlayerId;
        Tower = tower;
    }
};

} // namespace Game::Features::Units::Events
