#include "modules/Common/Utils/DesktopDeviceBridge.h"

#include <fmt/format.h>
#include <random>
#include <stdexcept>

namespace KestroModules::Common::Utils {

std::string DesktopDeviceBridge::AdvertisingId() {
    std::random_device rd;
    const auto word = [&rd] { return static_cast<std::uint32_t>(rd()); };
    const std::uint32_t a = word(), b = word(), c = word(), d = word();
    // A version 4 UUID, as the advertising-id services give.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", a, b >> 16, b & 0xFFF,
                       (c & 0x3FFF) | 0x8000, c >> 16, d);
}

IDeviceBridge::InstallTimes DesktopDeviceBridge::GetInstallTimes() {
    throw std::runtime_error("install times are known only on Android");
}

} // namespace KestroModules::Common::Utils
