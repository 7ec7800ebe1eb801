/*
 * Passes log lines to one settable callback, keeping copies while none is set and replaying them
 * in order once one is.
 */
#include "debugconsole/Logger/QuibLoggerLinkCustom.h"

#include "debugconsole/Logger/QuibLogger.h"

#include <utility>

namespace Quib {

QuibLoggerLinkCustom::QuibLoggerLinkCustom() {
    _subscription = QuibLogger::SubscribeEvLog([this](const LogItem& item) { OnLog(item); });
}

QuibLoggerLinkCustom::~QuibLoggerLinkCustom() {
    Release();
}

void QuibLoggerLinkCustom::Release() {
    if (_subscription == 0) return;
    QuibLogger::UnsubscribeEvLog(_subscription);
    _subscription = 0;
}

void QuibLoggerLinkCustom::OnLog(const LogItem& item) {
    if (_cb)
        _cb(item);
    else
        _delayedLogs.push_back(item);
}

void QuibLoggerLinkCustom::SetListener(Callback cb) {
    _cb = std::move(cb);
    if (!_cb) return;
    // Emptied before the replay, so a callback that throws is not given the same lines again.
    auto kept = std::exchange(_delayedLogs, {});
    for (const auto& item : kept)
        _cb(item);
}

} // namespace Quib
