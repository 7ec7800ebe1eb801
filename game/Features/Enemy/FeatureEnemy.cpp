#include "game/Features/Enemy/FeatureEnemy.h"

#include "game/Features/Enemy/Systems/EnemyBrainSystem.h"

namespace Game::Features::Enemy {

FeatureEnemy::FeatureEnemy() {
    AddSystem<Game::Features::Enemy::Systems::EnemyBrainSystem>();
}

} // namespace Game::Features::Enemy
