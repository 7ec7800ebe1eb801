#pragma once

#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::Features::Loc::Commands {

// Respawn the current location.
struct LocSpawnCmd : Quib::Signal {
    void Set() {}
};

} // namespace Game::Features::Loc::Commands
