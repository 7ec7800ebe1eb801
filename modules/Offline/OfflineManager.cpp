/*
 * Turns the time between a pause and the next start or resume into queued seconds.
 * AsyncRetrieveNetTime asks the server until it has a usable time and keeps it as a delta to the
 * device clock. AsyncAddNetOfflineSecs waits for that delta, subtracts the time OnGamePause stored
 * and adds the difference to the queue. Init must come first, since it creates the web client.
 * Once Init has loaded the queue, it changes only through SetQueuedOfflineSecsWithSave, so the
 * stored value follows it.
 */
#include "modules/Offline/OfflineManager.h"

#include "engine/Preferences.h"
#include "engine/Tasks/Waits.h"
#include "modules/Common/Logs/ModulesLogger.h"
#include "modules/Common/Utils/Extensions.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <fmt/format.h>

namespace KestroModules::Offline {

using Common::Logs::ELogLevel;
using Common::Logs::ELogTag;
using Common::Logs::ModulesLogger;

namespace {

std::string UtcText(double secs) {
    const auto t = static_cast<std::time_t>(std::floor(secs));
    std::tm tm{};
    if (!std::isfinite(secs) || gmtime_r(&t, &tm) == nullptr) return "?";
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                       tm.tm_hour, tm.tm_min, tm.tm_sec);
}

void Verbose(std::string_view msg) {
    ModulesLogger::Verbose(ELogTag::Offline, msg);
}

} // namespace

OfflineManager::OfflineManager(Engine::Preferences& prefs, std::string baseUrl, Clock deviceUtcNow,
                               std::string caFile)
    : _prefs(prefs), _url(std::move(baseUrl) + std::string(URL_PATH)), _caFile(std::move(caFile)),
      _now(std::move(deviceUtcNow)) {}

double OfflineManager::SystemUtcNow() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::optional<double> OfflineManager::ParseServerTime(std::string_view text) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    // from_chars takes neither a leading plus nor white space, so both are removed by hand before
    // the call.
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "1700000000abc" is refused, not cut short.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    // from_chars also reads "inf" and "nan", so being finite needs its own check.
    if (!std::isfinite(value) || value < MIN_PLAUSIBLE_TIME || value > MAX_PLAUSIBLE_TIME)
        return std::nullopt;
    return value;
}

std::string OfflineManager::TimeToText(double secs) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, secs);
    return ec == std::errc{} ? std::string(buf, end) : std::string("0");
}

void OfflineManager::Init(bool isFallbackToLocalTime, int retryIntervalMs, float offlineSafeIntervalSecs) {
    _isFallbackToLocalTime = isFallbackToLocalTime;
    _retryIntervalMs = retryIntervalMs;
    _offlineSafeInterval = offlineSafeIntervalSecs;
    _webProvider.emplace(REQUEST_TIMEOUT_SECS, _caFile);
    Verbose("initializing");
    // A queue that is not a positive number of seconds (a damaged preference) counts as empty.
    const float stored = _prefs.GetFloat(PP_QUEUED_OFFLINE_SECS, 0);
    _queuedOfflineSecs = std::isfinite(stored) && stored > 0 ? stored : 0;
    _tasks.Own(AsyncRetrieveNetTime());
    _tasks.Own(AsyncAddNetOfflineSecs());
}

Engine::Task<> OfflineManager::AsyncRetrieveNetTime() {
    // One retrieval at a time: a second call ends here and the running loop serves both callers.
    // The flag is set before the first co_await, so no other call on the main thread can slip in
    // between.
    if (_isRetrievingNetTime) co_return;
    _isRetrievingNetTime = true;
    int attempt = 0;
    // The device clock may have been changed during a pause, so the old delta is dropped and
    // TryGetNetUtcTime fails until a new one is there.
    _localToNetDelta.reset();
    while (true) {
        ++attempt;
        const Common::Web::WebProviderResponse response = co_await _webProvider->Get(_url);
        std::optional<std::string> text;
        if (response.IsSuccessful) {
            text = response.Message;
        } else if (_isFallbackToLocalTime && attempt == 2) {
            // The device's time takes the same path as an answer, including the plausibility
            // check, and gives a delta close to 0.
            text = TimeToText(_now());
            ModulesLogger::Warning(ELogTag::Offline, "server does not response, fallback to local time");
        } else if (ModulesLogger::IsOn(ELogLevel::Verbose)) {
            Verbose(fmt::format("wait for {} ms", _retryIntervalMs));
        }
        if (text) {
            if (const auto netTime = ParseServerTime(*text)) {
                const double localTime = _now();
                // With a server time of 1700000100 and a device time of 1700000000 the delta is
                // 100, and later reads of the device clock are moved forward by 100 seconds.
                _localToNetDelta = *netTime - localTime;
                _isRetrievingNetTime = false;
                if (ModulesLogger::IsOn(ELogLevel::Verbose))
                    Verbose(fmt::format("response: {}, netTime: {}, localTime: {}, delta: {}",
                                        Common::Utils::Extensions::ForLog(*text, 64), UtcText(*netTime),
                                        UtcText(localTime), *_localToNetDelta));
                co_return;
            }
            ModulesLogger::Error(ELogTag::Offline,
                                 "wrong response: " + Common::Utils::Extensions::ForLog(*text, 256));
        }
        // Failed requests and unusable answers both wait here; the loop has no limit on attempts
        // and ends only with a plausible time.
        co_await Engine::Delay(static_cast<float>(_retryIntervalMs) / 1000.f);
    }
}

Engine::Task<> OfflineManager::AsyncAddNetOfflineSecs() {
    if (_isAddingOfflineSecs) co_return;
    _isAddingOfflineSecs = true;
    double netNow = 0;
    // The stored time is not touched during this wait, so if the process ends here the next start
    // can still count the gap.
    while (!TryGetNetUtcTime(netNow))
        co_await Engine::Delay(1.f);
    double lastOnline = 0;
    const bool hasLast = TryGetLastOnlineNetUtcTime(lastOnline);
    // Counted once: a later start without a pause in between must not count the same gap again.
    if (_prefs.HasKey(PP_LAST_ONLINE_TIME)) _prefs.DeleteKey(PP_LAST_ONLINE_TIME);
    _isAddingOfflineSecs = false;
    if (!hasLast) {
        Verbose("no last online time set");
        co_return;
    }
    const double passed = netNow - lastOnline;
    // The difference is taken in double and only then narrowed: near 1.7 billion a float moves in
    // steps of 128 seconds. A stored time later than the present one adds nothing.
    if (passed > 0) SetQueuedOfflineSecsWithSave(_queuedOfflineSecs + static_cast<float>(passed));
    if (ModulesLogger::IsOn(ELogLevel::Verbose))
        Verbose(fmt::format("passed secs: {}, net time: {}, last online time: {}", passed, UtcText(netNow),
                            UtcText(lastOnline)));
}

// A damaged stored time is logged and treated as absent. `lastOnline` is written only on success.
bool OfflineManager::TryGetLastOnlineNetUtcTime(double& lastOnline) const {
    const std::string text = _prefs.GetString(PP_LAST_ONLINE_TIME);
    if (text.empty()) return false;
    const auto value = ParseServerTime(text);
    if (!value) {
        ModulesLogger::Error(ELogTag::Offline, "failed to parse last online time: " +
                                                   Common::Utils::Extensions::ForLog(text, 256));
        return false;
    }
    lastOnline = *value;
    return true;
}

bool OfflineManager::TryGetNetUtcTime(double& netUtcTime) const {
    if (!_localToNetDelta) {
        netUtcTime = 0;
        return false;
    }
    netUtcTime = _now() + *_localToNetDelta;
    return true;
}

bool OfflineManager::TryGetNetZoneTime(std::tm& netZoneTime) const {
    double net = 0;
    // Cleared first, so the caller gets a zeroed time, not an old one, when the delta is still
    // missing.
    netZoneTime = {};
    if (!TryGetNetUtcTime(net)) return false;
    const auto t = static_cast<std::time_t>(std::floor(net));
    return localtime_r(&t, &netZoneTime) != nullptr;
}

void OfflineManager::OnGamePause() {
    // The device time is noted at every pause for measuring a short gap; the server time is stored
    // only when the delta is known, and it is what a later start counts from.
    _lastOnlineLocalUtcTime = _now();
    double net = 0;
    if (TryGetNetUtcTime(net)) {
        _prefs.SetString(PP_LAST_ONLINE_TIME, TimeToText(net));
        if (ModulesLogger::IsOn(ELogLevel::Verbose)) Verbose("last online time: " + UtcText(net));
    } else {
        Verbose("last online time was not set");
    }
}

void OfflineManager::OnGameResume() {
    if (!_lastOnlineLocalUtcTime) return;
    const double gap = _now() - *_lastOnlineLocalUtcTime;
    // Each pause is used once: a second resume without a pause in between returns at the top.
    _lastOnlineLocalUtcTime.reset();
    // With an interval of 5, a gap of 3 seconds is queued at once from the device clock, while one
    // of 60 goes to the server time below.
    if (static_cast<double>(_offlineSafeInterval) >= gap) {
        // A device clock set back gives no time away.
        if (gap > 0) SetQueuedOfflineSecsWithSave(_queuedOfflineSecs + static_cast<float>(gap));
        if (ModulesLogger::IsOn(ELogLevel::Verbose))
            Verbose(fmt::format("localOfflineSecs {} in safe interval", gap));
        return;
    }
    // The retrieval goes first because it drops the old delta; the second task could otherwise
    // count with it.
    _tasks.Own(AsyncRetrieveNetTime());
    _tasks.Own(AsyncAddNetOfflineSecs());
}

bool OfflineManager::TryPopOfflineSecs(float& offlineSecs) {
    // Written as a negation so that a NaN also counts as an empty queue.
    if (!(_queuedOfflineSecs > 0)) {
        offlineSecs = 0;
        return false;
    }
    offlineSecs = _queuedOfflineSecs;
    // The queue is emptied in the preferences too, so the same seconds are not handed out again
    // after a restart.
    SetQueuedOfflineSecsWithSave(0);
    if (ModulesLogger::IsOn(ELogLevel::Verbose)) Verbose(fmt::format("offline secs popped: {}", offlineSecs));
    return true;
}

void OfflineManager::DebugForwardNetTime(float secs) {
    // Replaces the queue instead of adding to it: 60 with an interval of 5 leaves 65. The shifted
    // delta below lasts until the next retrieval.
    SetQueuedOfflineSecsWithSave(_offlineSafeInterval + secs);
    if (_localToNetDelta) *_localToNetDelta += secs;
}

void OfflineManager::SetQueuedOfflineSecsWithSave(float val) {
    _queuedOfflineSecs = val;
    _prefs.SetFloat(PP_QUEUED_OFFLINE_SECS, val);
}

} // namespace KestroModules::Offline
