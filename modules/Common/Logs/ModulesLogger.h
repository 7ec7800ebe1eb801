#pragma once
#include "modules/Common/Logs/ELogLevel.h"
#include "modules/Common/Logs/ELogTag.h"

#include <functional>
#include <string_view>

namespace KestroModules::Common::Logs {

// The modules' own logger: they do not know the game's logger, they raise level-filtered
// events and the game's start-up forwards them. One per process; main thread only.
class ModulesLogger {
public:
    using Handler = std::function<void(ELogTag tag, std::string_view msg)>;
    enum class EEvent { Error, Warning, Info, Verbose, Dummy };

    // Drops every handler of every event, then sets the threshold.
    static void Init(ELogLevel logLevel);
    static ELogLevel LogLevel();

    // Returns an id for Unsubscribe; ids are never reused.
    static int Subscribe(EEvent event, Handler handler);
    static void Unsubscribe(EEvent event, int id);
    static int SubscribeEvLogError(Handler h) { return Subscribe(EEvent::Error, std::move(h)); }
    static int SubscribeEvLogWarning(Handler h) { return Subscribe(EEvent::Warning, std::move(h)); }
    static int SubscribeEvLogInfo(Handler h) { return Subscribe(EEvent::Info, std::move(h)); }
    static int SubscribeEvVerbose(Handler h) { return Subscribe(EEvent::Verbose, std::move(h)); }
    static int SubscribeEvLogDummy(Handler h) { return Subscribe(EEvent::Dummy, std::move(h)); }

    static void Error(ELogTag tag, std::string_view msg);
    static void Warning(ELogTag tag, std::string_view msg);
    static void Info(ELogTag tag, std::string_view msg);
    static void Verbose(ELogTag tag, std::string_view msg);
    // Reaches its handlers at every threshold: what the dummy providers would have sent.
    static void Dummy(ELogTag tag, std::string_view msg);

    // Whether a message of that level passes the threshold (to skip building its text).
    static bool IsOn(ELogLevel level) { return level <= LogLevel(); }
};

} // namespace KestroModules::Common::Logs
