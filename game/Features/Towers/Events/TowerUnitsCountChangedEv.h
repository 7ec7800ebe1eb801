#pragma once

#include "framework/Ecs/QuibEnt.h"
#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::Features::Towers::Events {

// A tower's garrison may have changed; readers read the current count.
struct TowerUnitsCountChangedEv : Quib::Signal {
    Quib::QuibEnt Tower;

    void Set(Quib::QuibEnt tower) { Tower = tower; }
};

} // namespace Game::Features::Towers::Events
