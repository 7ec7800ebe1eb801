#pragma once

#include "framework/Ecs/QuibEnt.h"
#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::Features::Path::Commands {

// Asks to cut a path (the player's swipe).
struct PathRemoveCmd : Quib::Signal {
    Quib::QuibEnt Path;

    void Set(Quib::QuibEnt path) { Path = path; }
};

} // namespace Game::Features::Path::Commands
