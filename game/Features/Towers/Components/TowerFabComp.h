#pragma once

#include "framework/Ecs/QuibEntryKinds.h"
#include "game/Features/Units/Components/UnitComp.h"
#include "game/Helpers/RingQueue.h"

#include <vector>

namespace Game {
struct TemplateUnit;
}

namespace Game::Features::Towers::Components {

// A producing tower.
struct TowerFabComp : Quib::Comp {
    // By player id: game time at which the tower, while it has no path, next grows for that owner.
    std::vector<float> NextSpawnTime;
    float SpawnInterval = 0.f; // fallback production interval, seconds
    const TemplateUnit* UnitPrefab = nullptr;
    RingQueue<Units::Components::UnitComp> UnitsCache; // arrived while full, waiting to leave
};

} // namespace Game::Features::Towers::Components
