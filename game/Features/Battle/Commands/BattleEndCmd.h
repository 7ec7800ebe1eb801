#pragma once

#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::Features::Battle::Commands {

// Ends the battle; written when a new location is requested.
struct BattleEndCmd : Quib::Signal {
    void Set() {}
};

} // namespace Game::Features::Battle::Commands
