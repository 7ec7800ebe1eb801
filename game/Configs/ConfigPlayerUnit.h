#pragma once

#include <string>
#include <vector>

namespace Game {

struct LvlDesc {
    int CostMs = 0; // price of reaching this level
    int Damage = 0; // strength of a unit of this level
};

// The human player's level table of one unit type.
struct ConfigPlayerUnit {
    std::string Id;
    std::vector<LvlDesc> Lvls;
};

} // namespace Game
