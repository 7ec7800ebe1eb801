#pragma once

#include "game/Configs/ConfigAssets.h"
#include "game/Configs/ConfigEffects.h"

namespace Game {

class JsonNode;

// config/effects.json.
class ConfigEffectsReader {
public:
    static void Read(const JsonNode& n, const ConfigAssets& assets, ConfigEffects& e);
};

} // namespace Game
