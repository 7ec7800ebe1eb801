#pragma once

#include "framework/Ecs/QuibEntryKinds.h"
#include "game/Globals/ESource.h"

namespace Game::Features::Currency::Events {

// The soft currency balance changed by Delta.
struct MsChangedEv : Quib::Signal {
    float Delta = 0.f;
    ESource Source = ESource::UpgradeScreen;

    void Set(float delta, ESource source) {
        Delta = delta;
        Source = source;
    }
};

} // namespace Game::Features::Currency::Events
