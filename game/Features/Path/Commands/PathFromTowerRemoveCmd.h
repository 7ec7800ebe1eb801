#pragma once

#include "framework/Ecs/QuibEnt.h"
#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::Features::Path::Commands {

// A tower was captured: rearrange its paths.
struct PathFromTowerRemoveCmd : Quib::Signal {
    Quib::QuibEnt Tower;

    void Set(Quib::QuibEnt tower) { Tower = tower; }
};

} // namespace Game::Features::Path::Commands
