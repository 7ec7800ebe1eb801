#pragma once

#include "game/Configs/StartupSettings.h"

#include <memory>

namespace Engine {
class ICrashReporter;
}

namespace Game {

// Start-up's logger step: the game logger configured from the logger settings, every line also a
// crash-report breadcrumb (an error line a non-fatal report), and the service modules' logger
// forwarded to it with the modules' tags.
class GameStartupLogger {
public:
    static void Do(const LoggerSettings& loggerSettings, const ModulesSettings& modulesSettings,
                   std::shared_ptr<Engine::ICrashReporter> crashReporter = nullptr);
};

} // namespace Game
