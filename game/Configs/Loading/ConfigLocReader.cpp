#include "game/Configs/Loading/ConfigLocReader.h"

#include "game/Configs/ConfigTowerFab.h"
#include "game/Configs/EUnitType.h"
#include "game/Configs/Loading/DataFiles.h"
#include "game/Configs/Loading/LocLayoutReader.h"
#include "game/Configs/Loading/ReadChecks.h"

#include <set>

namespace Game {

ConfigLoc ConfigLocReader::Read(DataFiles& files, const JsonNode& idNode, const ConfigArea& area,
                                ConfigsCtx& cfg) {
    const auto id = FileId(idNode);
    const auto file = "config/locs/" + id + ".json";
    const auto n = files.Open(file);
    n.ExpectObject({"EnemyFirstActionDelayTime", "EnemyTimeBeforeCreatePath", "EnemySpawnIntervalBonus",
                    "EnemyUnityTypeToDamage", "NeutralTowerTypeToDamage", "LocPrefab", "TowerRewardMs",
                    "Towers"});
    ConfigLoc loc;
    loc.Id = id;
    loc.EnemyFirstActionDelayTime = n.Float("EnemyFirstActionDelayTime");
    ExpectNonNegative(n.Field("EnemyFirstActionDelayTime"), loc.EnemyFirstActionDelayTime);
    loc.EnemyTimeBeforeCreatePath = n.Float("EnemyTimeBeforeCreatePath");
    ExpectNonNegative(n.Field("EnemyTimeBeforeCreatePath"), loc.EnemyTimeBeforeCreatePath);
    loc.EnemySpawnIntervalBonus = n.Float("EnemySpawnIntervalBonus");
    for (const auto key : {"EnemyUnityTypeToDamage", "NeutralTowerTypeToDamage"}) {
        const auto arr = n.Field(key);
        auto values = ReadIntArray(arr);
        if (values.size() != static_cast<std::size_t>(UnitTypeCount))
            arr.Fail(fmt::format("one strength per unit type ({})", UnitTypeCount));
        for (std::size_t i = 0; i < values.size(); ++i)
            ExpectCount(arr.At(i), values[i], true);
        (std::string_view(key) == "EnemyUnityTypeToDamage" ? loc.EnemyUnityTypeToDamage
                                                           : loc.NeutralTowerTypeToDamage) =
            std::move(values);
    }
    loc.LocPrefab = LocLayoutReader::Read(files, n.Field("LocPrefab"), cfg.Assets);
    loc.TowerRewardMs = n.Int("TowerRewardMs");
    ExpectCount(n.Field("TowerRewardMs"), loc.TowerRewardMs, false);

    const auto towers = n.Field("Towers");
    const int players = cfg.Battle.PlayerIdsCount();
    bool hasPlayer = false;
    bool hasOther = false;
    std::set<int> ids;
    for (std::size_t i = 0; i < towers.ArraySize(); ++i) {
        const auto t = towers.At(i);
        t.ExpectObject({"TowerBase", "UnitType", "LocTowerId", "PlayerId", "StartUnitsCount"});
        TowerLocDesc d;
        d.TowerBase = Ref(cfg.Assets.Towers, t.Field("TowerBase"), "a tower");
        d.UnitType = EnumFrom<EUnitType>(t.Field("UnitType"), UnitTypeNames);
        d.LocTowerId = t.Int("LocTowerId");
        if (!ids.insert(d.LocTowerId).second)
            t.Field("LocTowerId").Fail("a tower id not used before in this location");
        if (loc.LocPrefab->FindTower(d.LocTowerId) == nullptr)
            t.Field("LocTowerId")
                .Fail(fmt::format("the id of a tower view of layout \"{}\"", loc.LocPrefab->Id));
        d.PlayerId = t.Int("PlayerId");
        if (d.PlayerId < 0 || d.PlayerId >= players)
            t.Field("PlayerId")
                .Fail(fmt::format("a player id from 0 to {} (one per PlayerIdToColor entry)", players - 1));
        d.StartUnitsCount = t.Int("StartUnitsCount");
        ExpectCount(t.Field("StartUnitsCount"), d.StartUnitsCount, false);
        // A captured tower of a type without a table would field units of strength 0.
        const auto ti = Index(d.UnitType);
        if (ti >= area.UnitTypeToPlayerUnit.size() || area.UnitTypeToPlayerUnit[ti] == nullptr)
            t.Field("UnitType")
                .Fail(fmt::format("a unit type with a level table in area \"{}\"", area.AreaId));
        // Turrets send no units: without a producing tower the player could never capture anything.
        hasPlayer =
            hasPlayer || (d.PlayerId == 1 && dynamic_cast<const ConfigTowerFab*>(d.TowerBase) != nullptr);
        hasOther = hasOther || d.PlayerId != 1;
        loc.Towers.push_back(d);
    }
    if (!hasPlayer || !hasOther)
        towers.Fail("at least one producing tower of the player (id 1) and one tower of another owner");
    for (std::size_t i = 0; i < loc.LocPrefab->Towers.size(); ++i) {
        const int viewId = loc.LocPrefab->Towers[i].Id;
        if (ids.count(viewId) == 0)
            towers.Fail(fmt::format("a tower for every tower view of layout \"{}\" (none for view id {})",
                                    loc.LocPrefab->Id, viewId));
    }
    return loc;
}

} // namespace Game
