#pragma once

#include "game/Configs/ConfigAreaSpritesList.h"
#include "game/Configs/ConfigAssets.h"
#include "game/Configs/ConfigBattle.h"
#include "game/Configs/ConfigTowerSpritesList.h"

#include <memory>
#include <string>

namespace Game {

class JsonNode;

// The two sprite tables of config/sprite-lists.json: tower sprites by player id, floor sprites by
// area, each then by unit type and tower level.
class ConfigSpritesListReader {
public:
    static std::unique_ptr<ConfigTowerSpritesList>
    Towers(const std::string& id, const JsonNode& n, const ConfigBattle& battle, const ConfigAssets& assets);
    // Coverage of every area is checked once the areas are known.
    static std::unique_ptr<ConfigAreaSpritesList>
    Floors(const std::string& id, const JsonNode& n, const ConfigBattle& battle, const ConfigAssets& assets);
};

} // namespace Game
