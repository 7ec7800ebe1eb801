#pragma once

#include "game/Configs/ConfigsCtx.h"

#include <string>
#include <vector>

namespace Game {

// Rules between records of different files, checked once everything is read.
class DataCrossRules {
public:
    // Throws DataError at the record that breaks a rule.
    static void Check(const ConfigsCtx& cfg);
    // Production intervals that the largest bonuses bring to 0 or below; areaFiles in area order.
    static void WarnOnIntervals(const ConfigsCtx& cfg, const std::vector<std::string>& areaFiles,
                                std::vector<std::string>& warnings);
};

} // namespace Game
