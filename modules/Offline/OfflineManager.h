#pragma once
#include "engine/Tasks/Task.h"
#include "engine/Tasks/TaskOwner.h"
#include "modules/Common/Web/HttpClientProvider.h"

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class Preferences;
}

namespace KestroModules::Offline {

// Measures how long the player was away by the makers' server clock, which the device's owner
// cannot move: it keeps the difference between server and device time, stores the server time at
// every pause, and after a start or a long pause queues the server time passed since then. Short
// pauses are measured by the device clock. The game takes the queue with TryPopOfflineSecs.
// Times are seconds since 1970-01-01 UTC. Main thread only.
class OfflineManager {
public:
    static constexpr std::string_view URL_PATH = "/get_time";
    static constexpr int DEFAULT_RETRY_INTERVAL_MS = 1000;
    static constexpr float DEFAULT_OFFLINE_SAFE_INTERVAL_SECS = 5;
    static constexpr std::string_view PP_LAST_ONLINE_TIME = "kestro_modules_last_online_time";
    static constexpr std::string_view PP_QUEUED_OFFLINE_SECS = "kestro_modules_queued_offline_secs";
    static constexpr float REQUEST_TIMEOUT_SECS = 30;
    // Server times outside 2001..2100 are taken for a broken answer, not for the time.
    static constexpr double MIN_PLAUSIBLE_TIME = 978307200;
    static constexpr double MAX_PLAUSIBLE_TIME = 4102444800;

    using Clock = std::function<double()>;

    // `deviceUtcNow`: the device's clock (the system's by default); `caFile` as for the web client.
    OfflineManager(Engine::Preferences& prefs, std::string baseUrl, Clock deviceUtcNow = SystemUtcNow,
                   std::string caFile = {});
    OfflineManager(const OfflineManager&) = delete;
    OfflineManager& operator=(const OfflineManager&) = delete;

    void Init(bool isFallbackToLocalTime, int retryIntervalMs, float offlineSafeIntervalSecs);
    void OnGamePause();
    void OnGameResume();

    bool TryPopOfflineSecs(float& offlineSecs);
    bool TryGetNetUtcTime(double& netUtcTime) const;
    // The server's time in the device's time zone.
    bool TryGetNetZoneTime(std::tm& netZoneTime) const;
    bool IsLocalToNetDeltaExisting() const { return _localToNetDelta.has_value(); }
    void DebugForwardNetTime(float secs);

    float QueuedOfflineSecs() const { return _queuedOfflineSecs; }
    bool IsRetrievingNetTime() const { return _isRetrievingNetTime; }
    bool IsAddingOfflineSecs() const { return _isAddingOfflineSecs; }

    static double SystemUtcNow();
    // A server time from an answer: a finite, plausible decimal number, culture-invariant, with
    // optional sign, exponent and surrounding white space.
    static std::optional<double> ParseServerTime(std::string_view text);
    // Culture-invariant, shortest exact form.
    static std::string TimeToText(double secs);

private:
    Engine::Task<> AsyncRetrieveNetTime();
    Engine::Task<> AsyncAddNetOfflineSecs();
    void SetQueuedOfflineSecsWithSave(float val);
    bool TryGetLastOnlineNetUtcTime(double& lastOnline) const;

    Engine::Preferences& _prefs;
    std::string _url;
    std::string _caFile;
    Clock _now;
    std::optional<Common::Web::HttpClientProvider> _webProvider;
    bool _isFallbackToLocalTime = false;
    int _retryIntervalMs = DEFAULT_RETRY_INTERVAL_MS;
    float _offlineSafeInterval = DEFAULT_OFFLINE_SAFE_INTERVAL_SECS;
    std::optional<double> _lastOnlineLocalUtcTime;
    bool _isRetrievingNetTime = false;
    std::optional<double> _localToNetDelta;
    bool _isAddingOfflineSecs = false;
    float _queuedOfflineSecs = 0;
    Engine::TaskOwner _tasks;
};

} // namespace KestroModules::Offline
