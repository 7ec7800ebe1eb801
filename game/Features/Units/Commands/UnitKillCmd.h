#pragma once

#include "framework/Ecs/QuibEnt.h"
#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::Features::Units::Commands {

// A bullet hit a unit.
struct UnitKillCmd : Quib::Signal {
    Quib::QuibEnt Unit;

    void Set(Quib::QuibEnt unit) { Unit = unit; }
};

} // namespace Game::Features::Units::Commands
