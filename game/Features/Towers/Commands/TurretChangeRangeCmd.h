#pragma once

#include "framework/Ecs/QuibEnt.h"
#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::Features::Towers::Commands {

// Rescale a turret's range view (handled the frame after it is written).
struct TurretChangeRangeCmd : Quib::NfSignal {
    Quib::QuibEnt Turret;

    void Set(Quib::QuibEnt turret) { Turret = turret; }
};

} // namespace Game::Features::Towers::Commands
