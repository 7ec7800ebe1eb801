#pragma once

#include "game/Configs/ConfigArea.h"
#include "game/Configs/ConfigLoc.h"
#include "game/Configs/ConfigsCtx.h"

namespace Game {

class DataFiles;
class JsonNode;

// One location file under config/locs/, with its layout.
class ConfigLocReader {
public:
    // idNode names the location; area is the one it belongs to.
    static ConfigLoc Read(DataFiles& files, const JsonNode& idNode, const ConfigArea& area, ConfigsCtx& cfg);
};

} // namespace Game
