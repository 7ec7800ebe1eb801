/*
 * Carries changes of tower state over to the tower views of the scene. Run passes over the signals
 * kind by kind, finds the view of each named tower and sets it from the current component, so a
 * tower or view that is gone is skipped. Sprites come from the location's config through a map
 * keyed by tower id, which is built at Init and rebuilt after a location spawn.
 */
#include "game/Features/Towers/Systems/WorldTowerSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/Common/Error.h"
#include "game/Configs/ConfigAreas.h"
#include "game/Configs/ConfigLoc.h"
#include "game/Configs/ConfigTowerBase.h"
#include "game/Configs/ConfigsCtx.h"
#include "game/Contexts/ICtxForSystems.h"
#include "game/World/WorldCtx.h"
#include "game/World/WorldTower.h"

namespace Game::Features::Towers::Systems {

void WorldTowerSystem::Init(Quib::IQuibSystemsInitData& initData) {
    const auto& ctx = dynamic_cast<const ICtxForSystems&>(initData);
    _configAreas = &ctx.Configs().Areas;
    // No world leaves the scene null; Run then skips the view handlers but still keeps the id map
    // current.
    if (auto* world = ctx.World()) _scene = &world->Scene();
    UpdateLocData();
}

// Builds the new map aside and moves it in at the end, so an error leaves the former map whole. An
// area or location index out of range, negative ones included, makes at() throw.
void WorldTowerSystem::UpdateLocData() {
    std::unordered_map<int, const TowerLocDesc*> map;
    const auto area = static_cast<std::size_t>(_locService->CurrentArea());
    const auto loc = static_cast<std::size_t>(_locService->CurrentLoc());
    const auto& locConfig = _configAreas->All.at(area).Locs.at(loc);
    for (const auto& desc : locConfig.Towers)
        if (!map.emplace(desc.LocTowerId, &desc).second)
            throw Quib::Error("location " + locConfig.Id + " repeats the tower id " +
                              std::to_string(desc.LocTowerId));
    _towerIdToTower = std::move(map);
}

void WorldTowerSystem::Run() {
    if (_scene != nullptr) {
        HandleUnitsCount();
        // Comes before LevelChanged, which picks from the sprite list stored here. With both
        // events in one run, the reverse order would first set a sprite of the former owner.
        OwnerChanged();
        LevelChanged();
        HandlePathCountChange();
        HandleTowerAnim();
    }
    if (!_locSpawnEv.IsEmpty()) UpdateLocData();
}

// Needs a non-null scene, which Run checks before it calls the handlers.
World::WorldTower* WorldTowerSystem::ViewOf(Quib::QuibEnt tower) const {
    return _towers.Has(tower) ? _towers.Get(tower).View.Get(*_scene) : nullptr;
}

void WorldTowerSystem::SetSpriteForLevel(World::WorldTower& view, const Components::TowerComp& tower) {
    // A level beyond the list leaves the present sprite in place.
    if (tower.Level >= 0 && static_cast<std::size_t>(tower.Level) < tower.LvlToSprite.size())
        view.SetTowerSprite(tower.LvlToSprite[static_cast<std::size_t>(tower.Level)]);
}

void WorldTowerSystem::HandleUnitsCount() {
    for (const auto& ev : _towerUnitsCountChangedEv)
        if (auto* view = ViewOf(ev.Tower)) view->SetUnitsCount(_towers.Get(ev.Tower).UnitsCount);
}

void WorldTowerSystem::OwnerChanged() {
    for (const auto& ev : _towerOwnerChangedEv) {
        auto* view = ViewOf(ev.Tower);
        if (view == nullptr) continue;
        const auto it = _towerIdToTower.find(view->Id());
        if (it == _towerIdToTower.end() || it->second->TowerBase == nullptr) continue;
        auto& tower = _towers.Get(ev.Tower);
        // The list depends on owner and unit type, so a capture needs a new one. It is kept in the
        // component for later level changes.
        tower.LvlToSprite =
            it->second->TowerBase->GetListTypeToSprite(tower.PlayerId, static_cast<int>(tower.UnitType));
        SetSpriteForLevel(*view, tower);
        view->SetActivePathCount(tower.PathsCount);
    }
}

void WorldTowerSystem::LevelChanged() {
    for (const auto& ev : _towerLevelChangeEv) {
        auto* view = ViewOf(ev.Tower);
        if (view == nullptr) continue;
        const auto& tower = _towers.Get(ev.Tower);
        view->SetPathCounter(tower.Level);
        SetSpriteForLevel(*view, tower);
        view->SetActivePathCount(tower.PathsCount);
    }
}

void WorldTowerSystem::HandlePathCountChange() {
    for (const auto& ev : _towerPathCountChangeEv)
        if (auto* view = ViewOf(ev.Tower)) view->SetActivePathCount(_towers.Get(ev.Tower).PathsCount);
}

void WorldTowerSystem::HandleTowerAnim() {
    for (const auto& ev : _unitToTowerResolveEv)
        if (auto* view = ViewOf(ev.Tower)) view->PlayAnim();
}

} // namespace Game::Features::Towers::Systems
