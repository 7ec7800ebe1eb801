/*
 * Assembles the tower feature from systems for production, the tower's world side, levels,
 * turrets, cached units and effects, and registers the type with its base class.
 */
#include "game/Features/Towers/FeatureTowers.h"

#include "framework/Reflection/QuibGameTypes.h"
#include "game/Features/Towers/Systems/TowerEffectsSystem.h"
#include "game/Features/Towers/Systems/TowerFabSpawnCacheUnits.h"
#include "game/Features/Towers/Systems/TowerFabSystem.h"
#include "game/Features/Towers/Systems/TowerLevelSystem.h"
#include "game/Features/Towers/Systems/TowerTurretSystem.h"
#include "game/Features/Towers/Systems/WorldTowerSystem.h"

namespace Game::Features::Towers {

FeatureTowers::FeatureTowers() {
    AddSystem<Game::Features::Towers::Systems::TowerFabSystem>();
    AddSystem<Game::Features::Towers::Systems::WorldTowerSystem>();
    AddSystem<Game::Features::Towers::Systems::TowerLevelSystem>();
    AddSystem<Game::Features::Towers::Systems::TowerTurretSystem>();
    // Writes the TowerFabSpawnUnitCmd that TowerFabSystem, added earlier, reads, so moving either
    // can change the frame in which a cached unit leaves.
    AddSystem<Game::Features::Towers::Systems::TowerFabSpawnCacheUnits>();
    AddSystem<Game::Features::Towers::Systems::TowerEffectsSystem>();
}

} // namespace Game::Features::Towers

QUIB_GAME_TYPE(Game::Features::Towers::FeatureTowers, Quib::QuibFeatureBase)
