#pragma once

#include <optional>
#include <vector>

namespace Game {

struct SpawnIntervals {
    int Level = 0;
    int ActivePaths = 0;
    float Interval = 0.f; // seconds
};

struct ConfigPath {
    std::vector<SpawnIntervals> SpawnIntervalDesc;

    // The first row for this level and path count, in array order.
    std::optional<float> FindInterval(int level, int activePaths) const {
        for (const auto& row : SpawnIntervalDesc)
            if (row.Level == level && row.ActivePaths == activePaths) return row.Interval;
        return std::nullopt;
    }
};

} // namespace Game
