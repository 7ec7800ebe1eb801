/*
 * Assembles the battle feature from its one system, BattleSystem, and names the feature to the
 * framework's reflection.
 */
#include "game/Features/Battle/FeatureBattle.h"

#include "framework/Reflection/QuibGameTypes.h"
#include "game/Features/Battle/Systems/BattleSystem.h"

namespace Game::Features::Battle {

FeatureBattle::FeatureBattle() {
    AddSystem<Game::Features::Battle::Systems::BattleSystem>();
}

} // namespace Game::Features::Battle

QUIB_GAME_TYPE(Game::Features::Battle::FeatureBattle, Quib::QuibFeatureBase)
