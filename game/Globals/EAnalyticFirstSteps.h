/*
 * Numbers the first-steps funnel and gives each step a printable name; the numbers serve as array
 * indices, so they must stay contiguous from 0.
 */
#pragma once

#include <array>
#include <string_view>

namespace Game {

// The first-steps funnel, in the order in which it is reported.
enum class EAnalyticFirstSteps {
    LocStarted = 0,
    PathCreated = 1,
    TowerCaptured = 2,
    LocComplete = 3,
    UnitUpgraded = 4,
    AreaComplete = 5
};

inline constexpr int AnalyticFirstStepsCount = 6;

inline constexpr std::array<std::string_view, AnalyticFirstStepsCount> AnalyticFirstStepsNames{
    "LocStarted", "PathCreated", "TowerCaptured", "LocComplete", "UnitUpgraded", "AreaComplete"};

constexpr std::string_view ToString(EAnalyticFirstSteps s) {
    // A negative value becomes a huge index here, so the single upper check also turns it into
    // "?".
    const auto i = static_cast<std::size_t>(s);
    return i < AnalyticFirstStepsNames.size() ? AnalyticFirstStepsNames[i] : std::string_view{"?"};
}

} // namespace Game
