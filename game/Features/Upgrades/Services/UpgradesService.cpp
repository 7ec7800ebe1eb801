/*
 * Reads and raises the player's spawn-time upgrade level and looks up what it is worth. InitImpl
 * has to run first: it keeps non-owning pointers to the area model and the area configs, and the
 * other methods work through them. The level itself is stored in the model, while the table of
 * levels belongs to the current area's config, so a change of area can change both the bonus and
 * the maximum.
 */
#include "game/Features/Upgrades/Services/UpgradesService.h"

#include "framework/Common/Error.h"
#include "framework/Services/IQuibServicesInitData.h"
#include "game/Configs/ConfigsCtx.h"
#include "game/Contexts/ICtxForServices.h"
#include "game/Models/ModelsCtx.h"

#include <string>

namespace Game {

void UpgradesService::InitImpl(Quib::IQuibServicesInitData& initData, Quib::IQuibServicesContext&) {
    // A reference cast throws std::bad_cast when the init data is not an ICtxForServices.
    auto& ctx = dynamic_cast<ICtxForServices&>(initData);
    auto& models = ctx.Models();
    if (!models.Game || !models.Game->Area)
        throw Quib::Error("UpgradesService needs the models completed (FixNulls)");
    _modelArea = models.Game->Area.get();
    _configAreas = &ctx.Configs().Areas;
}

ModelArea& UpgradesService::Model() const {
    if (_modelArea == nullptr) throw Quib::Error("UpgradesService is used before it is initialised");
    return *_modelArea;
}

const ConfigArea& UpgradesService::CurrentArea() const {
    const int area = Model().CurrentArea;
    if (area < 0 || static_cast<std::size_t>(area) >= _configAreas->All.size())
        throw Quib::Error("current area " + std::to_string(area) + " is not configured");
    return _configAreas->All[static_cast<std::size_t>(area)];
}

int UpgradesService::GetSpawnTimeBonusLvl() const {
    return Model().UpgradeSpawnTimeLvl;
}

float UpgradesService::GetSpawnTimeBonusValue() const {
    const auto& levels = CurrentArea().UpgradeSpawnTimeLvls;
    const int lvl = Model().UpgradeSpawnTimeLvl;
    if (lvl < 0 || static_cast<std::size_t>(lvl) >= levels.size())
        throw Quib::Error("spawn-time level " + std::to_string(lvl) + " is not configured");
    return levels[static_cast<std::size_t>(lvl)].Time;
}

bool UpgradesService::IsTimeBonusMax() const {
    // Levels count from 0: with 5 configured levels the last is 4, and 4 + 1 == 5.
    return Model().UpgradeSpawnTimeLvl + 1 == static_cast<int>(CurrentArea().UpgradeSpawnTimeLvls.size());
}

void UpgradesService::IncSpawnTimeBonusLvl() {
    auto& lvl = Model().UpgradeSpawnTimeLvl;
    // Takes no payment; the caller charges before calling this.
    if (lvl + 1 < static_cast<int>(CurrentArea().UpgradeSpawnTimeLvls.size())) ++lvl;
}

} // namespace Game
