#pragma once

#include "game/Configs/ConfigTowerBase.h"

#include <vector>

namespace Game {

struct TemplateBullet;
struct TemplateRange;

// A turret tower: shoots instead of producing.
class ConfigTowerTurret final : public ConfigTowerBase {
public:
    const TemplateRange* AttackRangePrefab = nullptr;
    const TemplateBullet* BulletPrefab = nullptr;
    std::vector<float> AttackCooldownPerLvl; // seconds, by tower level
    std::vector<float> RangeByLevel;         // world units, by tower level
};

} // namespace Game
