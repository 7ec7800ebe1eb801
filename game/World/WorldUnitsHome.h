#pragma once

#include "engine/Scene/Component.h"

namespace Game::World {

class WorldCtx;

// On the object units live under: the world that made them, which a unit's view asks for its
// skeletons, so that each of a crowd's views need not keep a pointer to it.
class WorldUnitsHome final : public Engine::ComponentOf<WorldUnitsHome> {
public:
    explicit WorldUnitsHome(WorldCtx& world) : _world(&world) {}

    WorldCtx& World() const { return *_world; }

private:
    WorldCtx* _world;
};

} // namespace Game::World
