#pragma once

#include "framework/Ecs/QuibEnt.h"
#include "framework/Ecs/QuibEntryKinds.h"
#include "game/Features/Path/Components/UnitList.h"

namespace Game::Features::Units::Commands {

// Two heads met: a duel. PathA and PathB are the unit lists that hold A and B.
struct ResolveUnitCombatCmd : Quib::Signal {
    Quib::QuibEnt UnitA;
    Quib::QuibEnt UnitB;
    Path::Components::UnitListRef PathA;
    Path::Components::UnitListRef PathB;

    void Set(Quib::QuibEnt unitA, Quib::QuibEnt unitB, const Path::Components::UnitListRef& pathA,
             const Path::Components::UnitListRef& pathB) {
        UnitA = unitA;
        UnitB = unitB;
        PathA = pathA;
        PathB = pathB;
    }
};

} // namespace Game::Features::Units::Commands
