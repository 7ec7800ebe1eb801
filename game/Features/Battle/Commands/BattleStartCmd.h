#pragma once

#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::Features::Battle::Commands {

// Starts a battle on the spawned location (the fight screen's play button).
struct BattleStartCmd : Quib::Signal {
    void Set() {}
};

} // namespace Game::Features::Battle::Commands
