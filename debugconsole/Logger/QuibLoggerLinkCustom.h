#pragma once
#include "debugconsole/Logger/LogItem.h"

#include <functional>
#include <vector>

namespace Quib {

// Hands lines to a callback that the application binds later; lines that arrive
// before it is bound are kept and passed on when it is.
class QuibLoggerLinkCustom {
public:
    using Callback = std::function<void(const LogItem&)>;

    QuibLoggerLinkCustom();
    QuibLoggerLinkCustom(const QuibLoggerLinkCustom&) = delete;
    QuibLoggerLinkCustom& operator=(const QuibLoggerLinkCustom&) = delete;
    ~QuibLoggerLinkCustom();

    // Null unbinds (lines are kept again); a callback first receives the kept lines.
    void SetListener(Callback cb);
    void Release();

private:
    void OnLog(const LogItem& item);

    std::vector<LogItem> _delayedLogs;
    Callback _cb;
    int _subscription = 0;
};

} // namespace Quib
