#pragma once

#include "game/Configs/ConfigAssets.h"
#include "game/Configs/LocLayout.h"

namespace Game {

class DataFiles;
class JsonNode;

// One layout file under layouts/: the background, the tower views and the obstacles of a location.
class LocLayoutReader {
public:
    // The layout idNode names, read once and then shared by every location that names it.
    static const LocLayout* Read(DataFiles& files, const JsonNode& idNode, ConfigAssets& assets);
};

} // namespace Game
