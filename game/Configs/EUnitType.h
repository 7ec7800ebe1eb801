#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Game {

enum class EUnitType { Easy = 0, Middle = 1, Hard = 2 };

inline constexpr int UnitTypeCount = 3;

inline constexpr std::array<std::string_view, UnitTypeCount> UnitTypeNames{"Easy", "Middle", "Hard"};

constexpr std::string_view ToString(EUnitType type) {
    const auto i = static_cast<int>(type);
    return i >= 0 && i < UnitTypeCount ? UnitTypeNames[static_cast<std::size_t>(i)] : std::string_view{"?"};
}

constexpr std::optional<EUnitType> UnitTypeFromString(std::string_view name) {
    for (int i = 0; i < UnitTypeCount; ++i)
        if (UnitTypeNames[static_cast<std::size_t>(i)] == name) return static_cast<EUnitType>(i);
    return std::nullopt;
}

constexpr std::size_t Index(EUnitType type) {
    return static_cast<std::size_t>(type);
}

} // namespace Game
