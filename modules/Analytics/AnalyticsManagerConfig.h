#pragma once
#include "modules/Common/Logs/ELogLevel.h"

#include <memory>
#include <string>

namespace Engine {
class Preferences;
}
namespace KestroModules::Common::Utils {
class IDeviceBridge;
}

namespace KestroModules::Analytics {

class AnalyticsAdjustBase;
namespace Firebase::Marketing {
class AnalyticsFirebaseMarketingBase;
}
namespace Firebase::Common {
class FirebaseInitializer;
}
namespace Sdk {
class IDtdSdk;
class IFirebaseSdk;
} // namespace Sdk

// What the analytics manager is built from. Every flag starts false, every level Error.
struct AnalyticsManagerConfig {
    bool IsTester = false;
    bool IsDummyOn = false;
    bool IsDtdOn = false;
    bool IsKestroOn = false;
    bool IsAdjustOn = false;
    bool IsFirebaseMarketingOn = false;
    bool IsFirebaseGameEventsOn = false;
    // Required when IsFirebaseMarketingOn.
    std::shared_ptr<Firebase::Marketing::AnalyticsFirebaseMarketingBase> FirebaseMarketing;
    bool IsFirebaseSendOnlyFirstPayment = false;
    bool IsFirebaseSendDuplicates = false;
    Common::Logs::ELogLevel DtdLogLevel = Common::Logs::ELogLevel::Error;
    // From the build's settings, never from code.
    std::string DtdAppKey;
    // Required when IsAdjustOn.
    std::shared_ptr<AnalyticsAdjustBase> Adjust;
    Common::Logs::ELogLevel AdjustLogLevel = Common::Logs::ELogLevel::Error;
    std::string AdjustAppToken;
    Common::Logs::ELogLevel KestroLogLevel = Common::Logs::ELogLevel::Error;
    float UpdateSessionTimeMins = 0;
    float RequestTimeoutSecs = 0;

    // The services' SDKs: required when their part is on (the desktop stand-ins or a real SDK).
    std::shared_ptr<Sdk::IDtdSdk> DtdSdk;
    std::shared_ptr<Sdk::IFirebaseSdk> FirebaseSdk;
    // The second service's readiness check, once per process; made from FirebaseSdk when null.
    std::shared_ptr<Firebase::Common::FirebaseInitializer> FirebaseInit;
    // Where the second service's parts keep their counters; null for Preferences::Default().
    Engine::Preferences* Prefs = nullptr;
    // The device, for the install times; null for a device that is not Android.
    Common::Utils::IDeviceBridge* DeviceBridge = nullptr;
    // The application's version text; empty for the engine's.
    std::string AppVersion;
};

} // namespace KestroModules::Analytics
