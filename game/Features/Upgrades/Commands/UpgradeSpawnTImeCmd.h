#pragma once

#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::Features::Upgrades::Commands {

// Buy the next spawn-time level.
struct UpgradeSpawnTImeCmd : Quib::Signal {
    void Set() {}
};

} // namespace Game::Features::Upgrades::Commands
