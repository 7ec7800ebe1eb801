#pragma once

#include "engine/Math/Vec2.h"
#include "engine/Render/Color.h"
#include "engine/Scene/SceneObject.h"

namespace Game::World {

// The view of a turret's bullet, at the scene root.
class WorldBullet : public Engine::ComponentOf<WorldBullet> {
public:
    Engine::Vec2 Position() const { return Object().Position().XY(); }
    void SetPosition(Engine::Vec2 p) { Object().SetPosition({p, 0.f}); }
    // Turns about z to face the target; facing its own position is angle 0.
    void RotateToTarget(Engine::Vec2 target);
    void SetColor(Engine::Color color);
};

} // namespace Game::World
