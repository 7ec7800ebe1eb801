/*
 * Reports install and version facts as user properties, with two stored keys that keep it from
 * repeating them. Send looks first for the cache marker; if it is missing, IsFirstInstall compares
 * the device's install times, and a first install gets the full set of properties. Otherwise the
 * stored version decides whether the update properties go out. Both keys live in the preferences,
 * which carry the state from one call to the next.
 */
#include "modules/Analytics/Firebase/Product/AutoDataSender.h"

#include "engine/Preferences.h"
#include "modules/Analytics/AnalyticsManagerConfig.h"
#include "modules/Analytics/Sdk/IFirebaseSdk.h"
#include "modules/Common/Logs/ModulesLogger.h"
#include "modules/Common/Utils/IDeviceBridge.h"

#include <array>

namespace KestroModules::Analytics::Firebase::Product {

using KestroModules::Common::Logs::ELogTag;
using KestroModules::Common::Logs::ModulesLogger;

namespace {
// Gives UTC text. Both patterns used here need at most 20 characters for a four-digit year, so 32
// bytes are enough; strftime returns 0 when the text does not fit, and the result is then empty.
std::string Format(std::time_t t, const char* pattern) {
    std::tm tm{};
    gmtime_r(&t, &tm);
    std::array<char, 32> buf{};
    const auto n = std::strftime(buf.data(), buf.size(), pattern, &tm);
    return std::string(buf.data(), n);
}
void Verbose(const std::string& text) {
    ModulesLogger::Verbose(ELogTag::Analytics, text);
}
} // namespace

AutoDataSender::AutoDataSender(Sdk::IFirebaseSdk& sdk, Engine::Preferences& prefs,
                               KestroModules::Common::Utils::IDeviceBridge* device, std::string version,
                               Clock now)
    : _sdk(sdk), _prefs(prefs), _device(device), _version(std::move(version)), _now(std::move(now)) {
    if (!_now) _now = [] { return std::time(nullptr); };
}

std::string AutoDataSender::FormatUtc(std::time_t t) {
    return Format(t, "%Y-%m-%dT%H:%M:%SZ");
}

void AutoDataSender::Send(const AnalyticsManagerConfig& config) {
    const std::string now = FormatUtc(_now());
    if (config.IsTester) _sdk.SetUserProperty("is_tester", "true");
    if (!_prefs.HasKey(PP_HAS_CACHE)) {
        const bool first = IsFirstInstall();
        // Set whatever the check answered, so a later call that finds the marker skips the device
        // and goes straight to the version test.
        _prefs.SetInt(PP_HAS_CACHE, 1);
        if (first) {
            Verbose("first install");
            _prefs.SetString(PP_GAME_VERSION, _version);
            _sdk.SetUserProperty("first_install_date", now);
            _sdk.SetUserProperty("last_install_date", now);
            _sdk.SetUserProperty("first_game_version", _version);
            _sdk.SetUserProperty("current_game_version", _version);
            _sdk.SetUserProperty("last_update_date", now);
            return;
        }
        Verbose("not first install");
        _sdk.SetUserProperty("last_install_date", now);
    }
    // With "1.4" stored and "1.5" running, the update properties are sent; the next call finds
    // "1.5" and stops here. A missing key counts as a new version.
    if (_prefs.HasKey(PP_GAME_VERSION) && _prefs.GetString(PP_GAME_VERSION) == _version) return;
    Verbose("update game version");
    _prefs.SetString(PP_GAME_VERSION, _version);
    _sdk.SetUserProperty("current_game_version", _version);
    _sdk.SetUserProperty("last_update_date", now);
}

bool AutoDataSender::IsFirstInstall() {
    if (!_device || !_device->IsAndroid()) {
        ModulesLogger::Error(ELogTag::Analytics, "OS is no Android, return default values");
        return false;
    }
    try {
        const auto times = _device->GetInstallTimes();
        Verbose("installed: " + Format(times.FirstInstallMs / 1000, "%Y-%m-%d %H:%M:%S"));
        Verbose("updated: " + Format(times.LastUpdateMs / 1000, "%Y-%m-%d %H:%M:%S"));
        // Compared in raw milliseconds; the division by 1000 above serves only the log text.
        return times.FirstInstallMs == times.LastUpdateMs;
    } catch (const std::exception& e) {
        ModulesLogger::Error(ELogTag::Analytics, e.what());
        return false;
    }
}

} // namespace KestroModules::Analytics::Firebase::Product
