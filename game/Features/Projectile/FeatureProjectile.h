/*
 * Declares the feature whose constructor registers the system that moves bullets.
 */
#pragma once

#include "framework/Systems/QuibFeatureBase.h"

namespace Game::Features::Projectile {

class FeatureProjectile final : public Quib::QuibFeatureBase {
public:
    FeatureProjectile();
};

} // namespace Game::Features::Projectile
