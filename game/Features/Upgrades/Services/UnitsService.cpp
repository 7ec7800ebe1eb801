/*
 * Answers questions about unit levels by joining two sources: the level and unlock flag stored in
 * the area model, and the level tables configured for the model's current area. Lookups go through
 * Table and Unit, which read the model afresh on each call, so a changed current area takes effect
 * at once. InitImpl must run first, since it sets the pointers the other methods read. Nothing is
 * cached here; changes are written straight into the model.
 */
#include "game/Features/Upgrades/Services/UnitsService.h"

#include "framework/Common/Error.h"
#include "framework/Services/IQuibServicesInitData.h"
#include "game/Configs/ConfigsCtx.h"
#include "game/Contexts/ICtxForServices.h"
#include "game/Models/ModelsCtx.h"

#include <string>

namespace Game {

void UnitsService::InitImpl(Quib::IQuibServicesInitData& initData, Quib::IQuibServicesContext&) {
    auto& ctx = dynamic_cast<ICtxForServices&>(initData);
    auto& models = ctx.Models();
    if (!models.Game || !models.Game->Area)
        throw Quib::Error("UnitsService needs the models completed (FixNulls)");
    // Both pointers are borrowed, so the models and configs must outlive their use here. They are
    // set before InitData, because Model throws while _modelArea is null.
    _modelArea = models.Game->Area.get();
    _configAreas = &ctx.Configs().Areas;
    InitData();
}

ModelArea& UnitsService::Model() const {
    if (_modelArea == nullptr) throw Quib::Error("UnitsService is used before it is initialised");
    return *_modelArea;
}

// A current area outside the config throws, while a type the area does not offer gives null, which
// the getters turn into 0.
const ConfigPlayerUnit* UnitsService::Table(EUnitType type) const {
    const auto& model = Model();
    const auto& all = _configAreas->All;
    if (model.CurrentArea < 0 || static_cast<std::size_t>(model.CurrentArea) >= all.size())
        throw Quib::Error("current area " + std::to_string(model.CurrentArea) + " is not configured");
    const auto& tables = all[static_cast<std::size_t>(model.CurrentArea)].UnitTypeToPlayerUnit;
    const auto i = Index(type);
    if (i >= tables.size() || tables[i] == nullptr || tables[i]->Lvls.empty()) return nullptr;
    return tables[i];
}

ModelAreaUnit& UnitsService::Unit(EUnitType type) const {
    auto& units = Model().UnitTypeToModel;
    const auto i = Index(type);
    if (!units || i >= units->size())
        throw Quib::Error("no unit entry for unit type " + std::string(ToString(type)));
    return (*units)[i];
}

int UnitsService::GetDamage(EUnitType type) const {
    const auto* table = Table(type);
    if (table == nullptr) return 0;
    const int lvl = Unit(type).Lvl;
    if (lvl < 0 || static_cast<std::size_t>(lvl) >= table->Lvls.size())
        throw Quib::Error("unit level " + std::to_string(lvl) + " of " + std::string(ToString(type)) +
                          " is not in its table");
    return table->Lvls[static_cast<std::size_t>(lvl)].Damage;
}

// Three outcomes: 0 without a table, NoNextLevel at the last level, else the next row's damage.
// With three rows, level 1 reads row 2 and level 2 gives 999.
int UnitsService::GetNextLvlDamage(EUnitType type) const {
    const auto* table = Table(type);
    if (table == nullptr) return 0;
    const auto next = static_cast<std::size_t>(Unit(type).Lvl) + 1;
    return Unit(type).Lvl >= 0 && next < table->Lvls.size() ? table->Lvls[next].Damage : NoNextLevel;
}

int UnitsService::GetNextLvlCostMs(EUnitType type) const {
    const auto* table = Table(type);
    if (table == nullptr) return 0;
    // A level of -1 would wrap to 0 here and pass the size check, so the return also tests the
    // sign.
    const auto next = static_cast<std::size_t>(Unit(type).Lvl) + 1;
    return Unit(type).Lvl >= 0 && next < table->Lvls.size() ? table->Lvls[next].CostMs : NoNextLevel;
}

int UnitsService::GetLevelDamage(EUnitType type) const {
    return Unit(type).Lvl;
}

void UnitsService::IncLvl(EUnitType type) {
    ++Unit(type).Lvl;
}

bool UnitsService::IsUnlocked(EUnitType type) const {
    return Unit(type).IsUnlocked;
}

// An index out of range or a type without a table in the current area is ignored; unlocking twice
// changes nothing.
void UnitsService::UnlockUnit(int index) {
    if (index < 0 || index >= UnitTypeCount) return;
    const auto type = static_cast<EUnitType>(index);
    auto& unit = Unit(type);
    if (!unit.IsUnlocked && Table(type) != nullptr) unit.IsUnlocked = true;
}

void UnitsService::InitData() {
    auto& units = Model().UnitTypeToModel;
    if (!units) units.emplace(static_cast<std::size_t>(UnitTypeCount));
}

void UnitsService::ResetUnits(int area) {
    auto& model = Model();
    model.UpgradeSpawnTimeLvl = 0;
    // Entries are cleared before the unlocks below, which would otherwise be wiped again.
    if (model.UnitTypeToModel)
        for (auto& unit : *model.UnitTypeToModel)
            unit = ModelAreaUnit{};
    if (area < 0 || static_cast<std::size_t>(area) >= _configAreas->All.size())
        throw Quib::Error("area " + std::to_string(area) + " is not configured");
    const auto count =
        static_cast<int>(_configAreas->All[static_cast<std::size_t>(area)].UnitTypeToPlayerUnit.size());
    // The count comes from the given area, but UnlockUnit checks the model's current area, so that
    // must be set before this call.
    for (int i = 0; i < count; ++i)
        UnlockUnit(i);
}

} // namespace Game
