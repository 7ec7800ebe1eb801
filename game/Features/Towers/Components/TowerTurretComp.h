#pragma once

#include "engine/Scene/ObjectHandle.h"
#include "framework/Ecs/QuibEntryKinds.h"

#include <span>

namespace Game {
struct TemplateBullet;
}

namespace Game::Features::Towers::Components {

// A turret tower. Both tables are indexed by the tower's level and cover every level.
struct TowerTurretComp : Quib::Comp {
    // The range view copied into the scene at the tower; scaled to 2 x range.
    Engine::ObjectHandle AttackRangePrefab;
    const TemplateBullet* BulletPrefab = nullptr;
    std::span<const float> LvlToAttackRange;
    std::span<const float> AttackCooldownPerLvl;
};

} // namespace Game::Features::Towers::Components
