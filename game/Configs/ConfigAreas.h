#pragma once

#include "game/Configs/ConfigArea.h"

#include <vector>

namespace Game {

struct SkeletonAsset;

struct ConfigAreas {
    std::vector<ConfigArea> All;
    std::vector<const SkeletonAsset*> UnitTypeToSkeletAssetData; // by unit type
};

} // namespace Game
