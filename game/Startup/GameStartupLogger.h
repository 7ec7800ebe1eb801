#pragma once

#include "game/Configs/StartupSettings.h"

namespace Game {

// Start-up's logger step: the game logger configured from the logger settings.
class GameStartupLogger {
public:
    static void Do(const LoggerSettings& loggerSettings, const ModulesSettings& modulesSettings);
};

} // namespace Game
