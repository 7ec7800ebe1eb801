#pragma once

#include "framework/Ecs/QuibEnt.h"
#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::World {
class WorldBullet;
}

namespace Game::Features::Projectile::Components {

struct BulletComp : Quib::Comp {
    World::WorldBullet* View = nullptr;
    Quib::QuibEnt ToTarget; // the unit or tower it flies to
};

} // namespace Game::Features::Projectile::Components
