#include "game/Features/Projectile/FeatureProjectile.h"

#include "game/Features/Projectile/Systems/BulletsSystem.h"

namespace Game::Features::Projectile {

FeatureProjectile::FeatureProjectile() {
    AddSystem<Game::Features::Projectile::Systems::BulletsSystem>();
}

} // namespace Game::Features::Projectile
