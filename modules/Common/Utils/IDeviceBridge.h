#pragma once
#include <cstdint>
#include <string>

namespace KestroModules::Common::Utils {

// What the modules ask of the device's platform layer (the Android bridge on a phone).
class IDeviceBridge {
public:
    struct InstallTimes {
        std::int64_t FirstInstallMs = 0; // milliseconds since 1970-01-01 UTC
        std::int64_t LastUpdateMs = 0;
    };

    virtual ~IDeviceBridge() = default;
    virtual bool IsAndroid() const = 0;
    // The advertising id; throws when it cannot be read.
    virtual std::string AdvertisingId() = 0;
    // When the application was installed and last updated; throws when they cannot be read.
    virtual InstallTimes GetInstallTimes() = 0;
};

} // namespace KestroModules::Common::Utils
