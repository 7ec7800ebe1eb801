#pragma once

#include "game/Configs/StartupSettings.h"

namespace Game {

class DataFiles;

// The settings records under settings/: game, logger, modules and deployment.
class StartupSettingsReader {
public:
    static void Read(DataFiles& files, StartupSettings& s);
};

} // namespace Game
