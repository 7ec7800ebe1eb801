#pragma once

#include "framework/Ecs/QuibEnt.h"
#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::Features::Towers::Events {

// A tower's level changed; IsTowerUp when it rose.
struct TowerLevelChangeEv : Quib::Signal {
    Quib::QuibEnt Tower;
    bool IsTowerUp = false;

    void Set(Quib::QuibEnt tower, bool isTowerUp) {
        Tower = tower;
        IsTowerUp = isTowerUp;
    }
};

} // namespace Game::Features::Towers::Events
