#pragma once

#include "engine/Scene/ComponentRef.h"
#include "framework/Ecs/QuibEnt.h"
#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::World {
class WorldBullet;
}

namespace Game::Features::Projectile::Components {

struct BulletComp : Quib::Comp {
    Engine::ComponentRef<World::WorldBullet> View;
    Quib::QuibEnt ToTarget; // the unit or tower it flies to
};

} // namespace Game::Features::Projectile::Components
