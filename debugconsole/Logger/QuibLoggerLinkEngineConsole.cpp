/*
 * Passes log items from QuibLogger to the engine's log stream. The constructor subscribes
 * PrintLog, which runs for each item until Release or the destructor unsubscribes it. The flag set
 * at construction picks between two mappings: one keeps errors at the engine's error level, the
 * other caps them at warning and writes the type into the text.
 */
#include "debugconsole/Logger/QuibLoggerLinkEngineConsole.h"

#include "debugconsole/Logger/QuibLogger.h"
#include "engine/LogStream.h"

#include <fmt/format.h>
#include <iterator>
#include <stdexcept>

namespace Quib {

QuibLoggerLinkEngineConsole::QuibLoggerLinkEngineConsole(bool useEngineConsoleLevels)
    : _useEngineConsoleLevels(useEngineConsoleLevels) {
    // The callback holds this, so the subscription must end before the object does; the destructor
    // sees to that.
    _subscription = QuibLogger::SubscribeEvLog([this](const LogItem& item) { PrintLog(item); });
}

QuibLoggerLinkEngineConsole::~QuibLoggerLinkEngineConsole() {
    Release();
}

void QuibLoggerLinkEngineConsole::Release() {
    // Zero means not subscribed, so a second Release, or the destructor after a manual Release,
    // does nothing.
    if (_subscription == 0) return;
    QuibLogger::UnsubscribeEvLog(_subscription);
    _subscription = 0;
}

void QuibLoggerLinkEngineConsole::PrintLog(const LogItem& item) const {
    if (_useEngineConsoleLevels) {
        Engine::ELogType level;
        switch (item.Type) {
        case ELogType::Verbose:
        case ELogType::Info:
            level = Engine::ELogType::Log;
            break;
        case ELogType::Warning:
            level = Engine::ELogType::Warning;
            break;
        case ELogType::Error:
            level = Engine::ELogType::Error;
            break;
        // An unknown type throws only in this mode; in the other one it is written as a warning.
        default:
            throw std::out_of_range(fmt::format("log type {} is out of range", static_cast<int>(item.Type)));
        }
        fmt::memory_buffer line;
        fmt::format_to(std::back_inserter(line), "[{}] {}", item.Tag, item.Msg);
        Engine::LogStream::Write(level, std::string_view(line.data(), line.size()));
        return;
    }
    // Without the engine's levels nothing reaches its error level: errors would
    // otherwise stop the game in the editor's error-pause.
    auto level = item.Type == ELogType::Verbose || item.Type == ELogType::Info ? Engine::ELogType::Log
                                                                               : Engine::ELogType::Warning;
    // Built on the stack: a line of usual length allocates nothing.
    fmt::memory_buffer line;
    // The type goes into the text because warnings and errors share one engine level here.
    fmt::format_to(std::back_inserter(line), "[{}][{}] {}", EnumName(item.Type), item.Tag, item.Msg);
    Engine::LogStream::Write(level, std::string_view(line.data(), line.size()));
}

} // namespace Quib
