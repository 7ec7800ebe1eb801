#pragma once

#include "game/Configs/ConfigValues.h"

#include <string>
#include <vector>

namespace Game {

struct ConfigBattle {
    float LineWidthToRemove = 0.f; // nothing reads it
    Color CantBuildLineColor;
    std::vector<Color> PlayerIdToColor; // its length is the number of player ids
    std::vector<std::string> PlayerIdToUnitSkinName;
    float ChangeThreshold = 0.02f;
    std::vector<int> TowerLvlToMaxUnitsCount; // at least three increasing entries
    float TowerBulletSpeed = 0.f;
    float EnemyDistanceTolerance = 0.f;
    float UnitRangeArrive = 0.f;
    float TowerMagnetRadius = 0.f;
    float UnitSurvivalChanceSub = 0.f;
    float UnitSurvivalChanceMult = 1.f;
    int UnitSpeed = 0;

    int PlayerIdsCount() const { return static_cast<int>(PlayerIdToColor.size()); }
    int MaxUnitsCount() const { return TowerLvlToMaxUnitsCount.empty() ? 0 : TowerLvlToMaxUnitsCount.back(); }
};

} // namespace Game
