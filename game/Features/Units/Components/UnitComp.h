#pragma once

#include "engine/Scene/ComponentRef.h"
#include "framework/Ecs/QuibEnt.h"
#include "framework/Ecs/QuibEntryKinds.h"
#include "game/Configs/EUnitType.h"

namespace Game::World {
class WorldUnit;
}

namespace Game::Features::Units::Components {

// A walking unit. Also copied by value into a tower's cache and into spawn commands; in such a copy
// View names a view that is gone and Path a list it has left, and neither is used.
struct UnitComp : Quib::Comp {
    float MoveSpeed = 0.f; // world units per second
    int PlayerId = 0;
    Engine::ComponentRef<World::WorldUnit> View;
    EUnitType UnitType = EUnitType::Easy;
    int Kills = 0; // enemy units this unit has killed
    // The path whose list held the unit when it was last walked, so that a kill need not search
    // every path; unset before its first step.
    Quib::QuibEnt Path;
};

} // namespace Game::Features::Units::Components
