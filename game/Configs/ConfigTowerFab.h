#pragma once

#include "game/Configs/ConfigTowerBase.h"

namespace Game {

struct TemplateUnit;

// A producing tower.
class ConfigTowerFab final : public ConfigTowerBase {
public:
    const TemplateUnit* UnitPrefab = nullptr;
    float SpawnDefaultInterval = 0.5f; // seconds, used when no path row matches
};

} // namespace Game
