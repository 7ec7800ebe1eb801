/*
 * Ties a log subscription to an object's lifetime: construction subscribes, Release or destruction
 * ends it.
 */
#pragma once
#include "debugconsole/Logger/LogItem.h"

namespace Quib {

// Writes every line to the engine's log stream.
class QuibLoggerLinkEngineConsole {
public:
    explicit QuibLoggerLinkEngineConsole(bool useEngineConsoleLevels);
    QuibLoggerLinkEngineConsole(const QuibLoggerLinkEngineConsole&) = delete;
    // A copy would hold the same subscription id, and both would unsubscribe it.
    QuibLoggerLinkEngineConsole& operator=(const QuibLoggerLinkEngineConsole&) = delete;
    ~QuibLoggerLinkEngineConsole();

    void Release();

private:
    void PrintLog(const LogItem& item) const;

    bool _useEngineConsoleLevels;
    // Zero while not subscribed.
    int _subscription = 0;
};

} // namespace Quib
