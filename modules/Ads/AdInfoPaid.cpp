/*
 * Turns a paid-ad report into text under two rules: the getters throw for a value without a name,
 * while ToString falls back to its number, so an unknown value can still be logged.
 */
#include "modules/Ads/AdInfoPaid.h"

#include <fmt/format.h>
#include <stdexcept>

namespace KestroModules::Ads {

namespace {
template <class E> std::string NameOrNumber(E value) {
    const auto name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}
} // namespace

std::string_view AdInfoPaid::GetPlatformName() const {
    switch (Platform) {
    case EPlatform::Max:
        return "AppLovin";
    case EPlatform::PlayOn:
        return "PlayOn";
    }
    // Reached when Platform holds a number outside the enumerators, such as a cast 2;
    // GetFormatName detects the same case by an empty name.
    throw std::out_of_range("ad platform out of range");
}

std::string_view AdInfoPaid::GetFormatName() const {
    const auto name = EnumName(AdFormat);
    if (name.empty()) throw std::out_of_range("ad format out of range");
    return name;
}

std::string AdInfoPaid::ToString() const {
    return "AdInfoPaid. AdIdentifier: " + AdIdentifier + ". Network: " + Network +
           ". Placement: " + Placement + ", " + fmt::format("Provider: {}, ", NameOrNumber(Platform)) +
           fmt::format("Platform: {}, ", NameOrNumber(AdFormat)) + fmt::format("Revenue: {}", Revenue);
}

} // namespace KestroModules::Ads
