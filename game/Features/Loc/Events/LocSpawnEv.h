#pragma once

#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::Features::Loc::Events {

// A location has been spawned.
struct LocSpawnEv : Quib::Signal {
    void Set() {}
};

} // namespace Game::Features::Loc::Events
