/*
 * Declares the feature whose constructor adds the enemy brain system.
 */
#pragma once

#include "framework/Systems/QuibFeatureBase.h"

namespace Game::Features::Enemy {

class FeatureEnemy final : public Quib::QuibFeatureBase {
public:
    FeatureEnemy();
};

} // namespace Game::Features::Enemy
