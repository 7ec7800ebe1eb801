/*
 * Keeps pointers to the saved area model and to the area configs, and turns the two stored indices
 * into configuration on each call. InitImpl has to run first; every index is read from the model
 * afresh, so a change through the setters shows in the next lookup. Setters store without a range
 * check, and the config getters do the checking.
 */
#include "game/Features/Loc/Services/LocService.h"

#include "framework/Common/Error.h"
#include "framework/Services/IQuibServicesInitData.h"
#include "game/Configs/ConfigsCtx.h"
#include "game/Contexts/ICtxForServices.h"
#include "game/Models/ModelsCtx.h"

#include <string>

namespace Game {

namespace {

// A negative index or one past the end gives 0, so a table may be shorter than the list of types:
// with {5, 7}, index 1 gives 7 and index 2 gives 0.
int Entry(const std::vector<int>& table, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < table.size()
               ? table[static_cast<std::size_t>(index)]
               : 0;
}

} // namespace

void LocService::InitImpl(Quib::IQuibServicesInitData& initData, Quib::IQuibServicesContext&) {
    auto& ctx = dynamic_cast<ICtxForServices&>(initData);
    auto& models = ctx.Models();
    if (!models.Game || !models.Game->Area)
        throw Quib::Error("LocService needs the models completed (FixNulls)");
    // Raw pointers, not owned: the models and configs must outlive this service.
    _modelArea = models.Game->Area.get();
    _configAreas = &ctx.Configs().Areas;
}

ModelArea& LocService::Model() const {
    if (_modelArea == nullptr) throw Quib::Error("LocService is used before it is initialised");
    return *_modelArea;
}

int LocService::CurrentArea() const {
    return Model().CurrentArea;
}
int LocService::CurrentLoc() const {
    return Model().CurrentLoc;
}
void LocService::SetArea(int index) {
    Model().CurrentArea = index;
}
void LocService::SetLoc(int index) {
    Model().CurrentLoc = index;
}

const ConfigArea& LocService::GetCurrentAreaConfig() const {
    // Model() throws before initialisation, so _configAreas is not dereferenced while null.
    const int area = Model().CurrentArea;
    if (area < 0 || static_cast<std::size_t>(area) >= _configAreas->All.size())
        throw Quib::Error("area " + std::to_string(area) + " is not configured");
    return _configAreas->All[static_cast<std::size_t>(area)];
}

const ConfigLoc& LocService::GetCurrentLocConfig() const {
    // The location index counts within the current area, so changing the area alone makes the same
    // index name another location.
    const auto& area = GetCurrentAreaConfig();
    const int loc = Model().CurrentLoc;
    if (loc < 0 || static_cast<std::size_t>(loc) >= area.Locs.size())
        throw Quib::Error("location " + std::to_string(loc) + " of area " + area.AreaId +
                          " is not configured");
    return area.Locs[static_cast<std::size_t>(loc)];
}

int LocService::GetDamageEnemyOnLoc(int unitType) const {
    return Entry(GetCurrentLocConfig().EnemyUnityTypeToDamage, unitType);
}

int LocService::GetDamageNeutralOnLoc(int unitType) const {
    return Entry(GetCurrentLocConfig().NeutralTowerTypeToDamage, unitType);
}

} // namespace Game
