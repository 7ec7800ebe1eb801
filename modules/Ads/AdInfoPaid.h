#pragma once
#include "modules/Ads/EAdFormat.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace KestroModules::Ads {

// The revenue report of one ad impression.
struct AdInfoPaid {
    enum class EPlatform : std::int32_t { Max = 0, PlayOn = 1 };

    std::string AdIdentifier;
    std::string Network;
    std::string Placement;
    double Revenue = 0; // US dollars
    EPlatform Platform = EPlatform::Max;
    EAdFormat AdFormat = EAdFormat::OfferWall;

    // "AppLovin" or "PlayOn"; throws std::out_of_range for another value.
    std::string_view GetPlatformName() const;
    // The format's name; throws std::out_of_range for another value.
    std::string_view GetFormatName() const;
    std::string ToString() const;
};

constexpr std::string_view EnumName(AdInfoPaid::EPlatform value) {
    switch (value) {
    case AdInfoPaid::EPlatform::Max:
        return "Max";
    case AdInfoPaid::EPlatform::PlayOn:
        return "PlayOn";
    }
    return {};
}

} // namespace KestroModules::Ads
