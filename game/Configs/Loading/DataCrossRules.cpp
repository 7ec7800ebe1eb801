/*
 * Checks rules that span several config files, which no single record reader can decide alone. One
 * pass throws at the first broken rule and names the file and path to correct; the other only
 * appends warnings about spawn intervals. Both read the finished context and change nothing in it,
 * so they have to run after the areas and every asset they look at are loaded.
 */
#include "game/Configs/Loading/DataCrossRules.h"

#include "game/Configs/ConfigTowerFab.h"
#include "game/Configs/Loading/DataError.h"
#include "game/Configs/Loading/JsonNode.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

namespace Game {

void DataCrossRules::Check(const ConfigsCtx& cfg) {
    const auto& areas = cfg.Areas.All;
    const auto areaCount = areas.size();
    // Floor lists were read with a minimum of one area entry; here the real count applies. With 3
    // areas, a list of 2 fails and a list of 4 passes.
    for (const auto& [id, list] : cfg.Assets.AreaSpriteLists)
        if (list->AreaToTypes().size() < areaCount)
            throw DataError("config/sprite-lists.json", "/Floors/" + JsonNode::EscapeKey(id) + "/AreaToTypes",
                            fmt::format("an entry for every area ({} or more)", areaCount));
    const auto& p = cfg.Player;
    // The two indices matter only with this flag set; otherwise out-of-range values are accepted.
    if (p.IsStarFromAreaLoc) {
        // The area index has to pass before it is used to look up the locations below. The sign is
        // tested first, so the cast only sees 0 or more. With 3 areas, 0 to 2 are valid.
        if (p.AreaIdIfTutorComplite < 0 || static_cast<std::size_t>(p.AreaIdIfTutorComplite) >= areaCount)
            throw DataError("config/player.json", "/AreaIdIfTutorComplite",
                            fmt::format("an area index from 0 to {}", areaCount - 1));
        const auto locs = areas[static_cast<std::size_t>(p.AreaIdIfTutorComplite)].Locs.size();
        if (p.LocIdIfTutorComplite < 0 || static_cast<std::size_t>(p.LocIdIfTutorComplite) >= locs)
            throw DataError("config/player.json", "/LocIdIfTutorComplite",
                            fmt::format("a location index from 0 to {}", locs - 1));
    }
    // Every owner's skin and every unit template's death clip exist on every unit skeleton.
    const auto& skins = cfg.Battle.PlayerIdToUnitSkinName;
    // Every skeleton is paired with every skin and every unit. The error path points at the skin
    // or unit entry, and the message names the skeleton that lacks it.
    for (const auto* skeleton : cfg.Areas.UnitTypeToSkeletAssetData) {
        for (std::size_t i = 0; i < skins.size(); ++i)
            if (skeleton->FindSkin(skins[i]) == nullptr)
                throw DataError("config/battle.json", "/PlayerIdToUnitSkinName/" + std::to_string(i),
                                fmt::format("a skin of skeleton \"{}\"", skeleton->Id));
        for (const auto& [id, unit] : cfg.Assets.Units) {
            const auto clip = DeathAnimNames[static_cast<std::size_t>(unit->DeathAnimType)];
            if (!skeleton->HasClip(clip))
                throw DataError("templates/units.json", "/" + JsonNode::EscapeKey(id) + "/DeathAnimType",
                                fmt::format("a clip of skeleton \"{}\"", skeleton->Id));
        }
    }
}

void DataCrossRules::WarnOnIntervals(const ConfigsCtx& cfg, const std::vector<std::string>& areaFiles,
                                     std::vector<std::string>& warnings) {
    // The maximum float stands for "no interval found". If no path row or Fab tower lowers it,
    // there is nothing to compare and the method returns early.
    float shortest = std::numeric_limits<float>::max();
    for (const auto& row : cfg.Path.SpawnIntervalDesc)
        shortest = std::min(shortest, row.Interval);
    for (const auto& [id, tower] : cfg.Assets.Towers)
        if (const auto* fab = dynamic_cast<const ConfigTowerFab*>(tower.get()))
            shortest = std::min(shortest, fab->SpawnDefaultInterval);
    if (shortest == std::numeric_limits<float>::max()) return;
    for (std::size_t a = 0; a < cfg.Areas.All.size(); ++a) {
        const auto& area = cfg.Areas.All[a];
        // The player's bonus and an enemy's bonus never apply to one tower together.
        float owner = 0.f;
        // Starting from 0 means negative bonuses never count. Example: upgrades up to 0.1, enemy
        // bonuses up to 0.25 and an area bonus of 0.25 give owner 0.25 and largest 0.5; a shortest
        // interval of 0.5 then leaves 0 and warns.
        for (const auto& lvl : area.UpgradeSpawnTimeLvls)
            owner = std::max(owner, lvl.Time);
        for (const auto& loc : area.Locs)
            owner = std::max(owner, loc.EnemySpawnIntervalBonus);
        const float largest = owner + area.AreaBonusSpawnSpeed;
        // areaFiles is indexed like Areas.All, so it needs an entry for each area.
        if (shortest - largest <= 0.f)
            warnings.push_back(fmt::format(
                "{}: /AreaBonusSpawnSpeed: expected production intervals to stay above 0 after the largest "
                "bonuses (shortest interval {:.2f} s, largest bonus {:.2f} s)",
                areaFiles[a], shortest, largest));
    }
}

} // namespace Game
