#pragma once

#include "game/Configs/ConfigAssets.h"
#include "game/Configs/ConfigBattle.h"
#include "game/Configs/ConfigTowerBase.h"

#include <memory>
#include <string>

namespace Game {

class JsonNode;

// One entry of config/towers.json: a producing tower (Kind "Fab") or a turret (Kind "Turret").
class ConfigTowerReader {
public:
    static std::unique_ptr<ConfigTowerBase> Read(const std::string& id, const JsonNode& n,
                                                 const ConfigBattle& battle, const ConfigAssets& assets);
};

} // namespace Game
