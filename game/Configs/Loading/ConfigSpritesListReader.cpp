/*
 * Turns the nested sprite-id arrays of a tower or floor sprite list into lists of sprite pointers.
 * Both public readers go through one shared table reader, which checks the shape and resolves the
 * ids, and then move its rows into their own list type. The battle settings and the sprite table
 * must be filled beforehand, because the number of tower levels and the id lookups come from them.
 * The lists hold plain pointers, so the sprite assets have to outlive them.
 */
#include "game/Configs/Loading/ConfigSpritesListReader.h"

#include "game/Configs/EUnitType.h"
#include "game/Configs/Loading/ReadChecks.h"

namespace Game {
namespace {

using SpriteTable = std::vector<std::vector<std::vector<const SpriteAsset*>>>;

// Reads [outer][unit type][level] of sprite ids, with at least `outerLeast` outer entries.
SpriteTable ReadTable(const JsonNode& table, std::size_t outerLeast, std::string_view outerWhat,
                      const ConfigBattle& battle, const ConfigAssets& assets) {
    const auto levels = battle.TowerLvlToMaxUnitsCount.size();
    SpriteTable out;
    const auto outer = table.ArraySize();
    // Only too few outer entries fail. With outerLeast 2, an array of 3 passes and gives three
    // rows.
    if (outer < outerLeast)
        table.Fail(fmt::format("an entry for every {} ({} or more)", outerWhat, outerLeast));
    for (std::size_t o = 0; o < outer; ++o) {
        const auto types = table.At(o);
        if (types.ArraySize() != static_cast<std::size_t>(UnitTypeCount))
            types.Fail(fmt::format("one entry per unit type ({})", UnitTypeCount));
        auto& byType = out.emplace_back();
        for (std::size_t t = 0; t < types.ArraySize(); ++t) {
            const auto lv = types.At(t);
            // Unit types must match in number exactly, but levels may run on: with 5 tower levels,
            // a row of 6 passes and keeps all 6, a row of 4 fails.
            if (lv.ArraySize() < levels)
                lv.Fail(fmt::format("a sprite for every tower level ({} or more)", levels));
            auto& byLevel = byType.emplace_back();
            for (std::size_t l = 0; l < lv.ArraySize(); ++l)
                byLevel.push_back(Ref(assets.Sprites, lv.At(l), "a sprite"));
        }
    }
    return out;
}

} // namespace

std::unique_ptr<ConfigTowerSpritesList> ConfigSpritesListReader::Towers(const std::string& id,
                                                                        const JsonNode& n,
                                                                        const ConfigBattle& battle,
                                                                        const ConfigAssets& assets) {
    n.ExpectObject({"PlayerIdToTypes"});
    auto list = std::make_unique<ConfigTowerSpritesList>();
    list->Id = id;
    const auto players = static_cast<std::size_t>(battle.PlayerIdsCount());
    // The returned table lives until the loop ends, so its rows can be moved out instead of
    // copied.
    for (auto& types : ReadTable(n.Field("PlayerIdToTypes"), players, "player id", battle, assets)) {
        auto& pair = list->EditPlayerIdToTypes().emplace_back();
        for (auto& lv : types)
            pair.TypeToLevels.push_back({std::move(lv)});
    }
    return list;
}

std::unique_ptr<ConfigAreaSpritesList> ConfigSpritesListReader::Floors(const std::string& id,
                                                                       const JsonNode& n,
                                                                       const ConfigBattle& battle,
                                                                       const ConfigAssets& assets) {
    n.ExpectObject({"AreaToTypes"});
    auto list = std::make_unique<ConfigAreaSpritesList>();
    list->Id = id;
    // The area count is not known yet, so 1 only rules out an empty table; DataCrossRules::Check
    // compares the size with the real count later.
    for (auto& types : ReadTable(n.Field("AreaToTypes"), 1, "area", battle, assets)) {
        auto& pair = list->EditAreaToTypes().emplace_back();
        for (auto& lv : types)
            pair.TypeToLevels.push_back({std::move(lv)});
    }
    return list;
}

} // namespace Game
