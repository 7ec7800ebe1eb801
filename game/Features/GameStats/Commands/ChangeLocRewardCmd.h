#pragma once

#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::Features::GameStats::Commands {

// Add to the reward gathered on this location.
struct ChangeLocRewardCmd : Quib::Signal {
    int Reward = 0;

    void Set(int reward) { Reward = reward; }
};

} // namespace Game::Features::GameStats::Commands
