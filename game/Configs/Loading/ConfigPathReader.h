#pragma once

#include "game/Configs/ConfigBattle.h"
#include "game/Configs/ConfigPath.h"

namespace Game {

class JsonNode;

// config/path.json.
class ConfigPathReader {
public:
    static void Read(const JsonNode& n, const ConfigBattle& battle, ConfigPath& path);
};

} // namespace Game
