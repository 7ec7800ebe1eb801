#pragma once

#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::Features::GameStats::Commands {

// Start the location reward again from 0.
struct ResetLocRewardCmd : Quib::Signal {
    void Set() {}
};

} // namespace Game::Features::GameStats::Commands
