#include "game/Configs/Loading/ConfigPathReader.h"

#include "game/Configs/Loading/ReadChecks.h"

namespace Game {

void ConfigPathReader::Read(const JsonNode& n, const ConfigBattle& battle, ConfigPath& path) {
    n.ExpectObject({"SpawnIntervalDesc"});
    const auto rows = n.Field("SpawnIntervalDesc");
    const int levels = static_cast<int>(battle.TowerLvlToMaxUnitsCount.size());
    for (std::size_t i = 0, c = rows.ArraySize(); i < c; ++i) {
        const auto r = rows.At(i);
        r.ExpectObject({"Level", "ActivePaths", "Interval"});
        SpawnIntervals row{r.Int("Level"), r.Int("ActivePaths"), r.Float("Interval")};
        if (row.Level < 0 || row.Level >= levels)
            r.Field("Level").Fail(fmt::format("a tower level from 0 to {}", levels - 1));
        // A tower of level L has at most L + 1 active paths.
        if (row.ActivePaths < 0 || row.ActivePaths > row.Level + 1)
            r.Field("ActivePaths").Fail(fmt::format("a path count from 0 to {}", row.Level + 1));
        ExpectPositive(r.Field("Interval"), row.Interval);
        path.SpawnIntervalDesc.push_back(row);
    }
}

} // namespace Game
