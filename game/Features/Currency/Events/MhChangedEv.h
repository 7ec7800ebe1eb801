#pragma once

#include "framework/Ecs/QuibEntryKinds.h"
#include "game/Globals/ESource.h"

namespace Game::Features::Currency::Events {

// The hard currency balance changed by Delta (nobody reads it).
struct MhChangedEv : Quib::Signal {
    int Delta = 0;
    ESource Source = ESource::UpgradeScreen;

    void Set(int delta, ESource source) {
        Delta = delta;
        Source = source;
    }
};

} // namespace Game::Features::Currency::Events
