#pragma once

#include <array>
#include <string_view>

namespace Game {

// Where a change of a currency balance comes from.
enum class ESource { UpgradeScreen = 0, TowerRewards = 1, EndGame = 2 };

inline constexpr std::array<std::string_view, 3> SourceNames{"UpgradeScreen", "TowerRewards", "EndGame"};

constexpr std::string_view ToString(ESource s) {
    const auto i = static_cast<std::size_t>(s);
    return i < SourceNames.size() ? SourceNames[i] : std::string_view{"?"};
}

} // namespace Game
