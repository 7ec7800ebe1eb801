#pragma once

#include "framework/Ecs/QuibEntryKinds.h"

#include <span>

namespace Engine {
class SceneObject;
}
namespace Game {
struct TemplateBullet;
}

namespace Game::Features::Towers::Components {

// A turret tower. Both tables are indexed by the tower's level and cover every level.
struct TowerTurretComp : Quib::Comp {
    Engine::SceneObject* AttackRangePrefab =
        nullptr; // the range view copied into the scene; scaled to 2 x range
    const TemplateBullet* BulletPrefab = nullptr;
    std::span<const float> LvlToAttackRange;
    std::span<const float> AttackCooldownPerLvl;
};

} // namespace Game::Features::Towers::Components
