/*
 * Numbers the modules that write log messages and gives each number a printable name at compile
 * time or at run time.
 */
#pragma once
#include <cstdint>
#include <string_view>

namespace KestroModules::Common::Logs {

// The module that logs (not the game's tag enumeration of the same name).
enum class ELogTag : std::int32_t {
    AbModes = 0,
    Ads = 1,
    Analytics = 2,
    Web = 3,
    DeviceUtils = 4,
    Crawler = 5,
    Cultures = 6,
    Offline = 7,
    Payments = 8,
    TesterDetection = 9,
    // The value 10 is skipped, so the numbers have a gap: do not loop over them or size a table by
    // the count of tags.
    CustomServerData = 11,
    Consent = 12,
};

constexpr std::string_view EnumName(ELogTag value) {
    switch (value) {
    case ELogTag::AbModes:
        return "AbModes";
    case ELogTag::Ads:
        return "Ads";
    case ELogTag::Analytics:
        return "Analytics";
    case ELogTag::Web:
        return "Web";
    case ELogTag::DeviceUtils:
        return "DeviceUtils";
    case ELogTag::Crawler:
        return "Crawler";
    case ELogTag::Cultures:
        return "Cultures";
    case ELogTag::Offline:
        return "Offline";
    case ELogTag::Payments:
        return "Payments";
    case ELogTag::TesterDetection:
        return "TesterDetection";
    case ELogTag::CustomServerData:
        return "CustomServerData";
    case ELogTag::Consent:
        return "Consent";
    }
    // Reached only by a number cast to the enum that matches no tag; the name is then empty. A new
    // tag needs its own case above.
    return {};
}

} // namespace KestroModules::Common::Logs
