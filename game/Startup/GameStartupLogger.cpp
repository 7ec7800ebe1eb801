/*
 * Joins three outputs: the game logger is configured first, its custom listener copies lines to
 * the crash reporter, and the modules' logger is then initialised and subscribed to the game
 * logger. A module message therefore passes through the game logger on its way to the crash
 * reports.
 */
#include "game/Startup/GameStartupLogger.h"

#include "debugconsole/Logger/QuibLogger.h"
#include "engine/Sdk/ICrashReporter.h"
#include "modules/Common/Logs/ModulesLogger.h"

#include <algorithm>
#include <fmt/format.h>
#include <iterator>
#include <string>

namespace Game {

using KestroModules::Common::Logs::ELogLevel;
using KestroModules::Common::Logs::ELogTag;
using KestroModules::Common::Logs::ModulesLogger;

void GameStartupLogger::Do(const LoggerSettings& loggerSettings, const ModulesSettings& modulesSettings,
                           std::shared_ptr<Engine::ICrashReporter> crashReporter) {
    Quib::QuibLoggerConfig config;
    // The clamp bounds run from Verbose up to Error here, while the modules' levels below run from
    // Error up to Verbose. The two enums count in opposite directions, so a number from one
    // setting must not be used for the other.
    config.MinimalLogType = static_cast<Quib::ELogType>(std::clamp(loggerSettings.MinimalLogType,
                                                                   static_cast<int>(Quib::ELogType::Verbose),
                                                                   static_cast<int>(Quib::ELogType::Error)));
    config.IsWriteIntoFile = loggerSettings.IsWriteIntoFile;
    config.WriteIntoFileInterval = loggerSettings.WriteIntoFileInterval;
    // One slot is reserved, which is index 0 of the SetCustomListener call below.
    config.CustomListenersCount = 1;
    // There is no editor, so the engine console keeps its own levels.
    config.UseEngineConsoleLevels = false;
    Quib::QuibLogger::Init(config);
    // The listener shares the reporter: it outlives whoever made it, until the next Init.
    Quib::QuibLogger::SetCustomListener(0, [crashReporter](const Quib::LogItem& item) {
        // The listener is installed even without a reporter, so it has to check on each line.
        if (!crashReporter) return;
        if (item.Type == Quib::ELogType::Error)
            crashReporter->RecordNonFatal(fmt::format("[{}] {}", item.Tag, item.Msg));
        // Formatted rather than added up (g++ 12 misreports the sum at -O3, -Wrestrict), on the stack:
        // every line of the log comes here.
        fmt::memory_buffer line;
        fmt::format_to(std::back_inserter(line), "[{}][{}] {}", Quib::EnumName(item.Type), item.Tag,
                       item.Msg);
        // An error reaches this line too, so it leaves a breadcrumb after its non-fatal report.
        // The view points into the local buffer and ends with this call.
        crashReporter->Breadcrumb(std::string_view(line.data(), line.size()));
    });
    if (crashReporter) crashReporter->ReportUncaughtAsFatal(true);

    ModulesLogger::Init(
        static_cast<ELogLevel>(std::clamp(modulesSettings.ModulesLogLevel, static_cast<int>(ELogLevel::Error),
                                          static_cast<int>(ELogLevel::Verbose))));
    ModulesLogger::SubscribeEvVerbose(
        [](ELogTag tag, std::string_view msg) { Quib::QuibLogger::Verb(tag, msg); });
    ModulesLogger::SubscribeEvLogInfo(
        [](ELogTag tag, std::string_view msg) { Quib::QuibLogger::Info(tag, msg); });
    ModulesLogger::SubscribeEvLogWarning(
        [](ELogTag tag, std::string_view msg) { Quib::QuibLogger::Warn(tag, msg); });
    ModulesLogger::SubscribeEvLogError(
        [](ELogTag tag, std::string_view msg) { Quib::QuibLogger::Err(tag, msg); });
    // Dummy messages have no level of their own in this forwarding and come out as Info.
    ModulesLogger::SubscribeEvLogDummy(
        [](ELogTag tag, std::string_view msg) { Quib::QuibLogger::Info(tag, msg); });
}

} // namespace Game
