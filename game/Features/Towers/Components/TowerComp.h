#pragma once

#include "engine/Scene/ComponentRef.h"
#include "framework/Ecs/QuibEntryKinds.h"
#include "game/Configs/EUnitType.h"

#include <span>

namespace Game {
struct SpriteAsset;
}
namespace Game::World {
class WorldTower;
}

namespace Game::Features::Towers::Components {

struct TowerComp : Quib::Comp {
    int PlayerId = 0;
    int Level = 0;      // production level, from the garrison
    int PathsCount = 0; // active outgoing paths; at most Level + 1
    Engine::ComponentRef<World::WorldTower> View;
    int UnitsCount = 0; // garrison
    EUnitType UnitType = EUnitType::Easy;
    bool IsRewardTaken = false;
    std::span<const SpriteAsset* const> LvlToSprite; // body sprite by level, for the current owner
};

} // namespace Game::Features::Towers::Components
