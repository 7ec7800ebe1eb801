#pragma once

#include "engine/Scene/ComponentRef.h"
#include "framework/Ecs/QuibEntryKinds.h"
#include "game/Configs/EUnitType.h"
#include "game/Features/Units/Components/UnitSpeed.h"

namespace Game::World {
class WorldUnit;
}

namespace Game::Features::Units::Components {

// A walking unit. Also copied by value into a tower's cache and into spawn commands; in such a copy
// View names a view that is gone and is never used. The walk reads View on the unit's first step on
// a list (and when a speed on its path changes), so a unit keeps its view while it walks.
struct UnitComp : Quib::Comp {
    [[no_unique_address]] UnitSpeed MoveSpeed; // PlayerId sits in its padding
    int PlayerId = 0;
    Engine::ComponentRef<World::WorldUnit> View;
    EUnitType UnitType = EUnitType::Easy;
    int Kills = 0; // enemy units this unit has killed
};

} // namespace Game::Features::Units::Components
