#pragma once

#include "game/Configs/ConfigPlayer.h"

namespace Game {

class JsonNode;

// config/player.json; its area and location indexes are checked once the areas are known.
class ConfigPlayerReader {
public:
    static void Read(const JsonNode& n, ConfigPlayer& p);
};

} // namespace Game
