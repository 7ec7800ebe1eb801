/*
 * Defines the log tags and their names.
 */
#pragma once
#include <cstdint>
#include <string_view>

namespace Game {

// The game's log tags (QuibLogger).
enum class ELogTag : std::int32_t {
    Localization = 0,
    Saves = 1,
    Houses = 2,
};

constexpr std::string_view EnumName(ELogTag value) {
    switch (value) {
    case ELogTag::Localization:
        return "Localization";
    case ELogTag::Saves:
        return "Saves";
    case ELogTag::Houses:
        return "Houses";
    }
    // A value outside the enumeration gives an empty name, so a new tag needs its own case above.
    return {};
}

} // namespace Game
