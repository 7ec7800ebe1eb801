#pragma once

#include "engine/Scene/ComponentRef.h"
#include "framework/Ecs/QuibEnt.h"
#include "framework/Ecs/QuibEntryKinds.h"
#include "game/Features/Path/Components/UnitList.h"

#include <cstdint>

namespace Game::World {
class WorldPath;
}

namespace Game::Features::Path::Components {

// A path between two towers. One-way paths spawn from A only; a contested path spawns from both ends.
struct PathComp : Quib::Comp {
    int PlayerId = 0; // owner of TowerA when the path was made
    Quib::QuibEnt TowerA;
    Quib::QuibEnt TowerB;
    Engine::ComponentRef<World::WorldPath> View; // empty once the path is retired
    UnitListRef UnitsAtoB;                       // made with the path
    UnitListRef UnitsBtoA;
    float NextSpawnTimeFromA = 0.f;
    float NextSpawnTimeFromB = 0.f;
    bool IsCanSpawnA = false;
    bool IsCanSpawnB = false;
    // Speeds of units walking it set since the walk last took them (see Units::Components::UnitSpeed).
    std::uint32_t SpeedChanges = 0;
};

} // namespace Game::Features::Path::Components
