#pragma once
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {
class Preferences;
}
namespace KestroModules::Common::Utils {
class IDeviceBridge;
}
namespace KestroModules::Analytics {
struct AnalyticsManagerConfig;
namespace Sdk {
class IFirebaseSdk;
}
} // namespace KestroModules::Analytics

namespace KestroModules::Analytics::Firebase::Product {

// Sends the install and version user properties to the second service, once per install
// and once per new version.
class AutoDataSender {
public:
    static constexpr std::string_view PP_HAS_CACHE = "kestro_analytics_has_cache";
    static constexpr std::string_view PP_GAME_VERSION = "kestro_analytics_game_version";
    using Clock = std::function<std::time_t()>;

    // `device` may be null (not Android); `now` gives the UTC time (the system's when empty).
    AutoDataSender(Sdk::IFirebaseSdk& sdk, Engine::Preferences& prefs,
                   KestroModules::Common::Utils::IDeviceBridge* device, std::string version, Clock now = {});

    void Send(const AnalyticsManagerConfig& config);
    // Never updated since installed; false off Android or when the times cannot be read.
    bool IsFirstInstall();

    // "yyyy-MM-ddTHH:mm:ssZ".
    static std::string FormatUtc(std::time_t t);

private:
    Sdk::IFirebaseSdk& _sdk;
    Engine::Preferences& _prefs;
    KestroModules::Common::Utils::IDeviceBridge* _device;
    std::string _version;
    Clock _now;
};

} // namespace KestroModules::Analytics::Firebase::Product
