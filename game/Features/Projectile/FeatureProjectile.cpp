/*
 * Registers BulletsSystem, the projectile feature's only system, which flies bullets to their
 * targets and applies the hits.
 */
#include "game/Features/Projectile/FeatureProjectile.h"

#include "framework/Reflection/QuibGameTypes.h"
#include "game/Features/Projectile/Systems/BulletsSystem.h"

namespace Game::Features::Projectile {

FeatureProjectile::FeatureProjectile() {
    AddSystem<Game::Features::Projectile::Systems::BulletsSystem>();
}

} // namespace Game::Features::Projectile

QUIB_GAME_TYPE(Game::Features::Projectile::FeatureProjectile, Quib::QuibFeatureBase)
