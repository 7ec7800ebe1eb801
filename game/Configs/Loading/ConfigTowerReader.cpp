/*
 * Builds one tower record from its JSON entry, choosing the concrete config class by the Kind
 * field. Each branch fills what belongs to its kind, and the fields common to both are filled at
 * the end through the base pointer. Units, ranges, bullets, both kinds of sprite lists and the
 * battle settings must be loaded first, since the entry refers to them by id or is measured
 * against them.
 */
#include "game/Configs/Loading/ConfigTowerReader.h"

#include "game/Configs/ConfigTowerFab.h"
#include "game/Configs/ConfigTowerTurret.h"
#include "game/Configs/Loading/ReadChecks.h"

namespace Game {

std::unique_ptr<ConfigTowerBase> ConfigTowerReader::Read(const std::string& id, const JsonNode& n,
                                                         const ConfigBattle& battle, const ConfigAssets& a) {
    const auto levels = battle.TowerLvlToMaxUnitsCount.size();
    const auto kind = n.String("Kind");
    std::unique_ptr<ConfigTowerBase> tower;
    if (kind == "Fab") {
        // The allowed fields depend on the kind, so Kind is read before this check. A turret field
        // such as BulletPrefab in a Fab entry is an error.
        n.ExpectObject({"Kind", "TowersSpritesList", "AreaFloorSpriteList", "TowerPrefab", "UnitPrefab",
                        "SpawnDefaultInterval"});
        auto fab = std::make_unique<ConfigTowerFab>();
        fab->UnitPrefab = Ref(a.Units, n.Field("UnitPrefab"), "a unit template");
        fab->SpawnDefaultInterval = n.Float("SpawnDefaultInterval", 0.5f);
        // Only an authored interval is checked; the 0.5 default has no node in the file that an
        // error could point at.
        if (n.Has("SpawnDefaultInterval"))
            ExpectPositive(n.Field("SpawnDefaultInterval"), fab->SpawnDefaultInterval);
        tower = std::move(fab);
    } else if (kind == "Turret") {
        n.ExpectObject({"Kind", "TowersSpritesList", "AreaFloorSpriteList", "TowerPrefab",
                        "AttackRangePrefab", "BulletPrefab", "AttackCooldownPerLvl", "RangeByLevel"});
        auto turret = std::make_unique<ConfigTowerTurret>();
        turret->AttackRangePrefab = Ref(a.Ranges, n.Field("AttackRangePrefab"), "a range template");
        turret->BulletPrefab = Ref(a.Bullets, n.Field("BulletPrefab"), "a bullet template");
        for (const auto key : {"AttackCooldownPerLvl", "RangeByLevel"}) {
            const auto arr = n.Field(key);
            auto values = ReadFloatArray(arr);
            // The count must match exactly, unlike the sprite rows, which may be longer: with 5
            // tower levels, 6 values fail here.
            if (values.size() != levels)
                arr.Fail(fmt::format("one value per tower level ({}, as TowerLvlToMaxUnitsCount)", levels));
            // Each value is passed with its own element node, which carries a path such as
            // /RangeByLevel/2.
            for (std::size_t i = 0; i < values.size(); ++i)
                ExpectPositive(arr.At(i), values[i]);
            (std::string_view(key) == "RangeByLevel" ? turret->RangeByLevel : turret->AttackCooldownPerLvl) =
                std::move(values);
        }
        tower = std::move(turret);
    } else {
        // Fail does not return, so tower is set whenever the lines below run.
        n.Field("Kind").Fail("one of Fab, Turret, found \"" + kind + "\"");
    }
    tower->Id = id;
    tower->TowersSpritesList = Ref(a.TowerSpriteLists, n.Field("TowersSpritesList"), "a tower sprite list");
    tower->_areaFloorSpriteList =
        Ref(a.AreaSpriteLists, n.Field("AreaFloorSpriteList"), "a floor sprite list");
    tower->TowerPrefab = n.String("TowerPrefab", "");
    return tower;
}

} // namespace Game
