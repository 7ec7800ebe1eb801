/*
 * Declares the system that mirrors tower components onto their scene views. Signals tell it which
 * towers to touch, while the values shown are read from the component when the signal is handled.
 * Its state falls into two groups: the members handed to the field visitor, and the pointers and
 * id map that Init fills from the context and the location service.
 */
#pragma once

#include "framework/Ecs/IQuibCompFull.h"
#include "framework/Ecs/QuibFilter.h"
#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibSignalRead.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/Loc/Events/LocSpawnEv.h"
#include "game/Features/Loc/Services/LocService.h"
#include "game/Features/Path/Components/PathComp.h"
#include "game/Features/Path/Events/PathCreateEv.h"
#include "game/Features/Path/Events/PathRemoveEv.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Features/Towers/Events/TowerLevelChangeEv.h"
#include "game/Features/Towers/Events/TowerOwnerChangedEv.h"
#include "game/Features/Towers/Events/TowerPathCountChangeEv.h"
#include "game/Features/Towers/Events/TowerUnitsCountChangedEv.h"
#include "game/Features/Units/Events/UnitToTowerResolveEv.h"

#include <unordered_map>

namespace Engine {
class Scene;
}
namespace Game {
struct ConfigAreas;
struct TowerLocDesc;
} // namespace Game

namespace Game::Features::Towers::Systems {

// Keeps tower views in step: labels, sprites, pips, hit animation.
class WorldTowerSystem final : public Quib::IQuibSystem,
                               public Quib::IQuibInitSystem,
                               public Quib::IQuibRunSystem {
public:
    void Fields(Quib::FieldVisitor& f) override {
        // The config, scene and map members are not listed, because Init sets them.
        f(_towerUnitsCountChangedEv, _towerOwnerChangedEv, _towerLevelChangeEv, _unitToTowerResolveEv,
          _pathCreateEv, _pathRemoveEv, _locSpawnEv, _towerPathCountChangeEv, _towers, _paths, _towerFilter,
          _locService);
    }
    void Init(Quib::IQuibSystemsInitData& initData) override;
    void Run() override;

private:
    Quib::IQuibSignalRead<Features::Towers::Events::TowerUnitsCountChangedEv> _towerUnitsCountChangedEv;
    Quib::IQuibSignalRead<Features::Towers::Events::TowerOwnerChangedEv> _towerOwnerChangedEv;
    Quib::IQuibSignalRead<Features::Towers::Events::TowerLevelChangeEv> _towerLevelChangeEv;
    Quib::IQuibSignalRead<Features::Units::Events::UnitToTowerResolveEv> _unitToTowerResolveEv;
    Quib::IQuibSignalRead<Features::Path::Events::PathCreateEv> _pathCreateEv;
    Quib::IQuibSignalRead<Features::Path::Events::PathRemoveEv> _pathRemoveEv;
    Quib::IQuibSignalRead<Features::Loc::Events::LocSpawnEv> _locSpawnEv;
    Quib::IQuibSignalRead<Features::Towers::Events::TowerPathCountChangeEv> _towerPathCountChangeEv;
    // Mostly read, but OwnerChanged also writes the sprite list of the new owner into the
    // component.
    Quib::IQuibCompFull<Features::Towers::Components::TowerComp> _towers;
    Quib::IQuibCompFull<Features::Path::Components::PathComp> _paths;
    Quib::QuibFilter<Features::Towers::Components::TowerComp> _towerFilter;
    // Must be set before Init runs, since Init already asks it for the current area and location.
    LocService* _locService = nullptr;

    void UpdateLocData();
    void HandleUnitsCount();
    void OwnerChanged();
    void LevelChanged();
    void HandlePathCountChange();
    void HandleTowerAnim();
    // Null when the entity has no tower component or its view cannot be resolved; callers test for
    // it.
    World::WorldTower* ViewOf(Quib::QuibEnt tower) const;
    static void SetSpriteForLevel(World::WorldTower& view, const Components::TowerComp& tower);

    const ConfigAreas* _configAreas = nullptr;
    // Stays null when the context has no world, and ViewOf dereferences it unchecked.
    Engine::Scene* _scene = nullptr;
    // Keyed by the id that the view reports. The values point into the tower list of the location
    // config, so that list must not be moved or resized while the map is in use.
    std::unordered_map<int, const TowerLocDesc*> _towerIdToTower;
};

} // namespace Game::Features::Towers::Systems
