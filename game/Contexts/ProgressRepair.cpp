/*
 * Checks loaded progress against the configured data and changes the models in place, collecting
 * one warning line per repair. The area index is settled first, because the location, spawn-time,
 * unit and tutorial limits are all read from that area's config. Balances and play times are then
 * checked for being finite, and the collected lines are logged and returned together.
 */
#include "game/Contexts/ProgressRepair.h"

#include "debugconsole/Logger/QuibLogger.h"
#include "game/Configs/ConfigsCtx.h"
#include "game/Configs/EUnitType.h"
#include "game/Globals/ELogTag.h"
#include "game/Models/ModelsCtx.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Game {

namespace {

// Clamps value into [0, count - 1] and reports the change.
void Clamp(int& value, int count, std::string_view what, std::vector<std::string>& lines) {
    // The inner max keeps the upper bound at 0 for an empty table, since std::clamp needs low <=
    // high. With 3 entries a saved 5 becomes 2 and a saved -1 becomes 0; with no entries every
    // value becomes 0.
    const int fixed = std::clamp(value, 0, std::max(0, count - 1));
    if (fixed == value) return;
    lines.push_back(fmt::format("saved {} {} is not in the data ({} configured); repaired to {}", what, value,
                                count, fixed));
    value = fixed;
}

// A damaged or hand-edited save may hold NaN or an infinity, which no arithmetic recovers from.
void Finite(float& value, std::string_view what, std::vector<std::string>& lines) {
    if (std::isfinite(value)) return;
    lines.push_back(fmt::format("saved {} {} is not a number; repaired to 0", what, value));
    value = 0.f;
}

} // namespace

std::vector<std::string> ProgressRepair::Repair(ModelsCtx& models, const ConfigsCtx& configs) {
    std::vector<std::string> lines;
    // Without areas there is no config to index below, so nothing at all is repaired, the balance
    // and times included.
    if (!models.Game || !models.Game->Area || !models.Game->Tutor || configs.Areas.All.empty()) return lines;
    auto& area = *models.Game->Area;
    const auto& areas = configs.Areas.All;

    Clamp(area.CurrentArea, static_cast<int>(areas.size()), "area", lines);
    // Safe to index only after the clamp above, with at least one area present.
    const auto& config = areas[static_cast<std::size_t>(area.CurrentArea)];
    Clamp(area.CurrentLoc, static_cast<int>(config.Locs.size()), "location", lines);
    Clamp(area.UpgradeSpawnTimeLvl, static_cast<int>(config.UpgradeSpawnTimeLvls.size()), "spawn-time level",
          lines);

    if (area.UnitTypeToModel) {
        auto& units = *area.UnitTypeToModel;
        // Only short lists are resized; entries beyond UnitTypeCount are kept and not checked.
        if (units.size() < static_cast<std::size_t>(UnitTypeCount)) {
            lines.push_back(
                fmt::format("saved unit entries are {} of {}; the missing ones start locked at level 0",
                            units.size(), UnitTypeCount));
            units.resize(static_cast<std::size_t>(UnitTypeCount));
        }
        for (int t = 0; t < UnitTypeCount; ++t) {
            auto& unit = units[static_cast<std::size_t>(t)];
            const auto& tables = config.UnitTypeToPlayerUnit;
            const auto* table =
                static_cast<std::size_t>(t) < tables.size() ? tables[static_cast<std::size_t>(t)] : nullptr;
            // A unit type without a table counts as having one level, so its saved level becomes
            // 0.
            const int levels = table != nullptr ? static_cast<int>(table->Lvls.size()) : 1;
            Clamp(unit.Lvl, levels, fmt::format("level of unit type {}", ToString(static_cast<EUnitType>(t))),
                  lines);
        }
    }

    // While the tutorial runs, its step picks the location of the current area: the two tutorial
    // battles, then the step that ends it.
    auto& tutor = *models.Game->Tutor;
    if (!tutor.IsCompleted) {
        constexpr int TutorSteps = 3;
        // An area with 2 locations allows steps 0 and 1 only, although the tutorial has 3.
        const int steps = std::min(TutorSteps, static_cast<int>(config.Locs.size()));
        Clamp(tutor.CurrStep, steps, "tutorial step", lines);
    }
    // A NaN balance would pass the below-zero test in CurrencyService::ChangeMs, as comparisons
    // with NaN are false.
    if (models.Game->Currency) Finite(models.Game->Currency->Ms, "soft currency balance", lines);
    if (models.Stats) {
        auto& stats = *models.Stats;
        Finite(stats.SecsInGameFromInstall, "game time since install", lines);
        Finite(stats.SecsInGameFromLocStart, "game time on the location", lines);
        Finite(stats.SecsInRealFromInstall, "real time since install", lines);
    }
    for (const auto& line : lines)
        Quib::QuibLogger::Warn(ELogTag::Saves, line);
    return lines;
}

} // namespace Game
