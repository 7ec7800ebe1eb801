#pragma once

#include "game/Configs/ConfigArea.h"
#include "game/Configs/ConfigsCtx.h"

#include <string>
#include <vector>

namespace Game {

class DataFiles;
class JsonNode;

// config/areas.json and the area files it lists under config/areas/.
class ConfigAreasReader {
public:
    // Fills cfg.Areas; returns the area files in area order, for messages about an area.
    static std::vector<std::string> Read(DataFiles& files, ConfigsCtx& cfg,
                                         std::vector<std::string>& warnings);

    // One area file with its locations.
    static ConfigArea Area(DataFiles& files, const std::string& file, ConfigsCtx& cfg,
                           std::vector<std::string>& warnings);
};

} // namespace Game
