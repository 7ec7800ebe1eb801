#include "game/Startup/GameStartupLogger.h"

#include "debugconsole/Logger/QuibLogger.h"

#include <algorithm>

namespace Game {

void GameStartupLogger::Do(const LoggerSettings& loggerSettings, const ModulesSettings&) {
    Quib::QuibLoggerConfig config;
    config.MinimalLogType = static_cast<Quib::ELogType>(std::clamp(loggerSettings.MinimalLogType,
                                                                   static_cast<int>(Quib::ELogType::Verbose),
                                                                   static_cast<int>(Quib::ELogType::Error)));
    config.IsWriteIntoFile = loggerSettings.IsWriteIntoFile;
    config.WriteIntoFileInterval = loggerSettings.WriteIntoFileInterval;
    // No crash reporting yet, so no custom listener for it; there is no editor either.
    config.CustomListenersCount = 0;
    config.UseEngineConsoleLevels = false;
    Quib::QuibLogger::Init(config);
    // The service modules' logger (and forwarding its lines here) comes with the modules.
}

} // namespace Game
