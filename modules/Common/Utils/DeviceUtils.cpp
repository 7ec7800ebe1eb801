#include "modules/Common/Utils/DeviceUtils.h"

#include "engine/Preferences.h"
#include "modules/Common/Logs/ModulesLogger.h"
#include "modules/Common/Utils/IDeviceBridge.h"

#include <fmt/format.h>

namespace KestroModules::Common::Utils {

using Logs::ELogTag;
using Logs::ModulesLogger;

bool DeviceUtils::IsUsableId(std::string_view id) {
    return id.find_first_not_of("0-") != std::string_view::npos;
}

std::string DeviceUtils::GetAdvertisementID() {
    if (_prefs.HasKey(PREFS_DEVICE_ID_KEY)) return _prefs.GetString(PREFS_DEVICE_ID_KEY);
    std::string id = GetAndroidDeviceID();
    // The id itself is a secret of the device: the line tells only that one was read.
    ModulesLogger::Verbose(ELogTag::DeviceUtils,
                           fmt::format("Advertising ID: <hidden, {} chars>", id.size()));
    if (IsUsableId(id)) _prefs.SetString(PREFS_DEVICE_ID_KEY, id);
    return id;
}

std::string DeviceUtils::GetAndroidDeviceID() {
    try {
        return _bridge.AdvertisingId();
    } catch (const std::exception& e) {
        ModulesLogger::Error(ELogTag::DeviceUtils,
                             fmt::format("Error with getting Advertising ID for Android: {}", e.what()));
        return {};
    }
}

} // namespace KestroModules::Common::Utils
