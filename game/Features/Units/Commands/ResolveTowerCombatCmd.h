#pragma once

#include "framework/Ecs/QuibEnt.h"
#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::Features::Units::Commands {

// A unit reached its target tower.
struct ResolveTowerCombatCmd : Quib::Signal {
    Quib::QuibEnt Unit;
    Quib::QuibEnt Tower;

    void Set(Quib::QuibEnt unit, Quib::QuibEnt tower) {
        Unit = unit;
        Tower = tower;
    }
};

} // namespace Game::Features::Units::Commands
