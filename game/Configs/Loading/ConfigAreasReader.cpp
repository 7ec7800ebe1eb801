#include "game/Configs/Loading/ConfigAreasReader.h"

#include "game/Configs/EUnitType.h"
#include "game/Configs/Loading/ConfigLocReader.h"
#include "game/Configs/Loading/DataError.h"
#include "game/Configs/Loading/DataFiles.h"
#include "game/Configs/Loading/ReadChecks.h"

#include <algorithm>

namespace Game {

std::vector<std::string> ConfigAreasReader::Read(DataFiles& files, ConfigsCtx& cfg,
                                                 std::vector<std::string>& warnings) {
    const auto n = files.Open("config/areas.json");
    n.ExpectObject({"All", "UnitTypeToSkeletAssetData"});
    auto& areas = cfg.Areas;
    const auto skeletons = n.Field("UnitTypeToSkeletAssetData");
    if (skeletons.ArraySize() != static_cast<std::size_t>(UnitTypeCount))
        skeletons.Fail(fmt::format("one skeleton per unit type ({})", UnitTypeCount));
    for (std::size_t i = 0; i < skeletons.ArraySize(); ++i)
        areas.UnitTypeToSkeletAssetData.push_back(Ref(cfg.Assets.Skeletons, skeletons.At(i), "a skeleton"));
    const auto all = n.Field("All");
    if (all.ArraySize() == 0) all.Fail("at least one area");
    std::vector<std::string> areaFiles;
    for (std::size_t i = 0; i < all.ArraySize(); ++i) {
        const auto idNode = all.At(i);
        const auto file = "config/areas/" + FileId(idNode) + ".json";
        if (std::find(areaFiles.begin(), areaFiles.end(), file) != areaFiles.end())
            idNode.Fail("an area not listed before");
        areaFiles.push_back(file);
        areas.All.push_back(Area(files, file, cfg, warnings));
    }
    // The tutorial's end spawns Locs[2] of the area then current, which is area 0.
    if (areas.All[0].Locs.size() < 3)
        throw DataError(
            areaFiles[0], "/Locs",
            "at least 3 locations in the first area (two tutorial battles, then the first real one)");
    return areaFiles;
}

ConfigArea ConfigAreasReader::Area(DataFiles& files, const std::string& file, ConfigsCtx& cfg,
                                   std::vector<std::string>& warnings) {
    const auto n = files.Open(file);
    n.ExpectObject({"AreaId", "AreaBonusSpawnSpeed", "UnitTypeToPlayerUnit", "UpgradeSpawnTimeLvls", "Locs"});
    ConfigArea area;
    area.AreaId = n.String("AreaId");
    area.AreaBonusSpawnSpeed = n.Float("AreaBonusSpawnSpeed");
    const auto units = n.Field("UnitTypeToPlayerUnit");
    if (units.ArraySize() > static_cast<std::size_t>(UnitTypeCount))
        units.Fail(fmt::format("at most one level table per unit type ({})", UnitTypeCount));
    for (std::size_t i = 0; i < units.ArraySize(); ++i) {
        const auto u = units.At(i);
        area.UnitTypeToPlayerUnit.push_back(
            u.IsNull() ? nullptr : Ref(cfg.Assets.PlayerUnits, u, "a unit level table"));
    }
    const auto ups = n.Field("UpgradeSpawnTimeLvls");
    if (ups.ArraySize() == 0) ups.Fail("at least one spawn-time level");
    for (std::size_t i = 0; i < ups.ArraySize(); ++i) {
        const auto u = ups.At(i);
        u.ExpectObject({"CostMs", "Time"});
        ConfigArea::UpgradeSpawnTimeLvlDesc d{u.Int("CostMs"), u.Float("Time")};
        ExpectAuthoredAmount(u.Field("CostMs"), d.CostMs, false);
        ExpectNonNegative(u.Field("Time"), d.Time);
        area.UpgradeSpawnTimeLvls.push_back(d);
    }
    // Buying at the last level is accepted and raises nothing, so a price there is spent for nothing.
    if (area.UpgradeSpawnTimeLvls.back().CostMs != 0)
        warnings.push_back(
            fmt::format("{}: /UpgradeSpawnTimeLvls/{}/CostMs: expected 0 at the last spawn-time "
                        "level (there is no next level to buy)",
                        file, area.UpgradeSpawnTimeLvls.size() - 1));
    const auto locs = n.Field("Locs");
    if (locs.ArraySize() == 0) locs.Fail("at least one location");
    for (std::size_t i = 0; i < locs.ArraySize(); ++i)
        area.Locs.push_back(ConfigLocReader::Read(files, locs.At(i), area, cfg));
    return area;
}

} // namespace Game
