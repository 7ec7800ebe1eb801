#pragma once

#include "game/Configs/ConfigBattle.h"

namespace Game {

class JsonNode;

// config/battle.json.
class ConfigBattleReader {
public:
    static void Read(const JsonNode& n, ConfigBattle& b);
};

} // namespace Game
