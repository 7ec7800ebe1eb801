#pragma once

#include "framework/Ecs/QuibEnt.h"
#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::Features::Path::Events {

// A path was retired.
struct PathRemoveEv : Quib::Signal {
    Quib::QuibEnt Path;

    void Set(Quib::QuibEnt path) { Path = path; }
};

} // namespace Game::Features::Path::Events
