#pragma once

#include "game/Configs/ConfigPlayerUnit.h"

#include <memory>
#include <string>

namespace Game {

class JsonNode;

// One unit level table of config/player-units.json.
class ConfigPlayerUnitReader {
public:
    static std::unique_ptr<ConfigPlayerUnit> Read(const std::string& id, const JsonNode& n);
};

} // namespace Game
