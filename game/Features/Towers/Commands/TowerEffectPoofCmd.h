#pragma once

#include "framework/Ecs/QuibEnt.h"
#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::Features::Towers::Commands {

// A garrison unit fell: play a puff at the tower.
struct TowerEffectPoofCmd : Quib::Signal {
    Quib::QuibEnt Tower;

    void Set(Quib::QuibEnt tower) { Tower = tower; }
};

} // namespace Game::Features::Towers::Commands
