#include "game/Configs/Loading/ConfigBattleReader.h"

#include "game/Configs/Loading/ReadChecks.h"

namespace Game {

void ConfigBattleReader::Read(const JsonNode& n, ConfigBattle& b) {
    n.ExpectObject({"LineWidthToRemove", "CantBuildLineColor", "PlayerIdToColor", "PlayerIdToUnitSkinName",
                    "ChangeThreshold", "TowerLvlToMaxUnitsCount", "TowerBulletSpeed",
                    "EnemyDistanceTolerance", "UnitRangeArrive", "TowerMagnetRadius", "UnitSurvivalChanceSub",
                    "UnitSurvivalChanceMult", "UnitSpeed"});
    b.LineWidthToRemove = n.Float("LineWidthToRemove", 0.f);
    b.CantBuildLineColor = n.Field("CantBuildLineColor").AsColor();
    const auto colors = n.Field("PlayerIdToColor");
    for (std::size_t i = 0, c = colors.ArraySize(); i < c; ++i)
        b.PlayerIdToColor.push_back(colors.At(i).AsColor());
    if (b.PlayerIdToColor.size() < 2)
        colors.Fail("a colour for the neutral owner and the player (2 or more)");
    const auto skins = n.Field("PlayerIdToUnitSkinName");
    for (std::size_t i = 0, c = skins.ArraySize(); i < c; ++i)
        b.PlayerIdToUnitSkinName.push_back(skins.At(i).AsString());
    if (b.PlayerIdToUnitSkinName.size() != b.PlayerIdToColor.size())
        skins.Fail(
            fmt::format("one skin name per player id ({}, as PlayerIdToColor)", b.PlayerIdToColor.size()));
    b.ChangeThreshold = n.Float("ChangeThreshold");
    ExpectPositive(n.Field("ChangeThreshold"), b.ChangeThreshold);
    const auto levels = n.Field("TowerLvlToMaxUnitsCount");
    b.TowerLvlToMaxUnitsCount = ReadIntArray(levels);
    bool increasing = b.TowerLvlToMaxUnitsCount.size() >= 3 && b.TowerLvlToMaxUnitsCount.front() > 0;
    for (std::size_t i = 1; i < b.TowerLvlToMaxUnitsCount.size(); ++i)
        increasing = increasing && b.TowerLvlToMaxUnitsCount[i] > b.TowerLvlToMaxUnitsCount[i - 1];
    if (!increasing) levels.Fail("at least 3 increasing garrison thresholds above 0");
    for (std::size_t i = 0; i < b.TowerLvlToMaxUnitsCount.size(); ++i)
        ExpectAtMostMaxCount(levels.At(i), b.TowerLvlToMaxUnitsCount[i]);
    b.TowerBulletSpeed = n.Float("TowerBulletSpeed");
    ExpectPositive(n.Field("TowerBulletSpeed"), b.TowerBulletSpeed);
    b.EnemyDistanceTolerance = n.Float("EnemyDistanceTolerance");
    ExpectNonNegative(n.Field("EnemyDistanceTolerance"), b.EnemyDistanceTolerance);
    b.UnitRangeArrive = n.Float("UnitRangeArrive");
    ExpectNonNegative(n.Field("UnitRangeArrive"), b.UnitRangeArrive);
    b.TowerMagnetRadius = n.Float("TowerMagnetRadius");
    ExpectPositive(n.Field("TowerMagnetRadius"), b.TowerMagnetRadius);
    b.UnitSurvivalChanceSub = n.Float("UnitSurvivalChanceSub");
    b.UnitSurvivalChanceMult = n.Float("UnitSurvivalChanceMult");
    ExpectPositive(n.Field("UnitSurvivalChanceMult"), b.UnitSurvivalChanceMult);
    b.UnitSpeed = n.Int("UnitSpeed");
    ExpectCount(n.Field("UnitSpeed"), b.UnitSpeed, true);
}

} // namespace Game
