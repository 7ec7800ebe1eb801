#pragma once

#include "framework/Ecs/QuibEnt.h"
#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::Features::Path::Commands {

// Asks for a path from tower A to tower B.
struct PathCreateCmd : Quib::Signal {
    Quib::QuibEnt TowerA;
    Quib::QuibEnt TowerB;

    void Set(Quib::QuibEnt towerA, Quib::QuibEnt towerB) {
        TowerA = towerA;
        TowerB = towerB;
    }
};

} // namespace Game::Features::Path::Commands
