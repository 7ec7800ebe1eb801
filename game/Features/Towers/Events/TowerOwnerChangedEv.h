#pragma once

#include "framework/Ecs/QuibEnt.h"
#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::Features::Towers::Events {

// A tower changed owner. Despite the names, FromPlayerId is the new owner and ToPlayerId the previous one
// (0 when a neutral tower was taken); every reader relies on this.
struct TowerOwnerChangedEv : Quib::Signal {
    int FromPlayerId = 0;
    int ToPlayerId = 0;
    Quib::QuibEnt Tower;

    void Set(Quib::QuibEnt tower, int fromPlayerId, int toPlayerId) {
        Tower = tower;
        FromPlayerId = fromPlayerId;
        ToPlayerId = toPlayerId;
    }
};

} // namespace Game::Features::Towers::Events
