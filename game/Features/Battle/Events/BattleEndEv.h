#pragma once

#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::Features::Battle::Events {

// The battle has ended.
struct BattleEndEv : Quib::Signal {
    void Set() {}
};

} // namespace Game::Features::Battle::Events
