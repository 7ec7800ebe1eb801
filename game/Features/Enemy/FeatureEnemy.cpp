/*
 * Builds the enemy feature from a single system, the brain, and names the feature to the game type
 * macro.
 */
#include "game/Features/Enemy/FeatureEnemy.h"

#include "framework/Reflection/QuibGameTypes.h"
#include "game/Features/Enemy/Systems/EnemyBrainSystem.h"

namespace Game::Features::Enemy {

FeatureEnemy::FeatureEnemy() {
    AddSystem<Game::Features::Enemy::Systems::EnemyBrainSystem>();
}

} // namespace Game::Features::Enemy

QUIB_GAME_TYPE(Game::Features::Enemy::FeatureEnemy, Quib::QuibFeatureBase)
