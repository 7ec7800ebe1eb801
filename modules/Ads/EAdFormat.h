/*
 * Gives each ad format a fixed number and a text name.
 */
#pragma once
#include <cstdint>
#include <string_view>

namespace KestroModules::Ads {

enum class EAdFormat : std::int32_t {
    OfferWall = 0,
    Audio = 1,
    Rewarded = 2,
    Interstitial = 3,
};

constexpr std::string_view EnumName(EAdFormat value) {
    switch (value) {
    case EAdFormat::OfferWall:
        return "OfferWall";
    case EAdFormat::Audio:
        return "Audio";
    case EAdFormat::Rewarded:
        return "Rewarded";
    case EAdFormat::Interstitial:
        return "Interstitial";
    }
    // Reached only by a number cast to the enum that matches no enumerator, such as 4, which gives
    // an empty view.
    return {};
}

} // namespace KestroModules::Ads
