#pragma once

#include "framework/Ecs/QuibEnt.h"
#include "framework/Ecs/QuibEntryKinds.h"
#include "game/Features/Units/Components/UnitComp.h"

namespace Game::Features::Towers::Commands {

// Send a cached unit along a path. UnitComp is a copy; its View is never used.
struct TowerFabSpawnUnitCmd : Quib::Signal {
    Units::Components::UnitComp UnitComp;
    Quib::QuibEnt PathEnt;
    bool FromA = false;

    void Set(const Units::Components::UnitComp& unitComp, Quib::QuibEnt pathEnt, bool fromA) {
        UnitComp = unitComp;
        PathEnt = pathEnt;
        FromA = fromA;
    }
};

} // namespace Game::Features::Towers::Commands
