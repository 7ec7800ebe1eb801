/*
 * Turns a bullet to its target and tints its sprite, if it has one.
 */
#include "game/World/WorldBullet.h"

#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/SceneObject.h"

#include <cmath>

namespace Game::World {

void WorldBullet::RotateToTarget(Engine::Vec2 target) {
    const Engine::Vec2 d = (target - Position()).Normalized();
    // atan2 gives radians and 57.29578 is 180 / pi; a target straight above gives 90.
    Object().SetRotation(std::atan2(d.y, d.x) * 57.29578f);
}

void WorldBullet::SetColor(Engine::Color color) {
    if (auto* r = Object().GetComponent<Engine::SpriteRenderer>()) r->SetColor(color);
}

} // namespace Game::World
