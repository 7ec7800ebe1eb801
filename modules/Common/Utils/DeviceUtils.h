#pragma once
#include <string>
#include <string_view>

namespace Engine {
class Preferences;
}

namespace KestroModules::Common::Utils {

class IDeviceBridge;

// The device's advertising id, read once from the device and then kept in the preferences.
// The id is never logged in the clear; an empty or all-zero id (tracking limited, or the read
// failed) is not kept, so it is read again at the next start. Main thread only.
class DeviceUtils {
public:
    static constexpr std::string_view PREFS_DEVICE_ID_KEY = "kestro_modules_tester_device_id";

    DeviceUtils(Engine::Preferences& prefs, IDeviceBridge& bridge) : _prefs(prefs), _bridge(bridge) {}

    std::string GetAdvertisementID();
    // Straight from the device; the empty id when it cannot be read.
    std::string GetAndroidDeviceID();

    static bool IsUsableId(std::string_view id);

private:
    Engine::Preferences& _prefs;
    IDeviceBridge& _bridge;
};

} // namespace KestroModules::Common::Utils
