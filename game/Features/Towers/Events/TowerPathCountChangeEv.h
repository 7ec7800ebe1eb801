#pragma once

#include "framework/Ecs/QuibEnt.h"
#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::Features::Towers::Events {

// A tower's number of active paths changed.
struct TowerPathCountChangeEv : Quib::Signal {
    Quib::QuibEnt Tower;

    void Set(Quib::QuibEnt tower) { Tower = tower; }
};

} // namespace Game::Features::Towers::Events
