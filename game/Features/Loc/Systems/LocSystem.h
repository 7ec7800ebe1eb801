/*
 * Declares the system that puts a location's towers into the world, once at Init and again
 * whenever a spawn command is waiting in Run. A respawn goes in a fixed order: the battle end is
 * signalled, paths and their units go, then towers, then the screens are switched and SpawnLoc
 * builds the new location. SpawnLoc makes an entity for each configured tower through SpawnTower,
 * reserves room through ReserveBattle and signals the spawn last.
 */
#pragma once

#include "framework/Ecs/IQuibCompFull.h"
#include "framework/Ecs/QuibEcs.h"
#include "framework/Ecs/QuibFilter.h"
#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibNfSignalWrite.h"
#include "framework/Pools/IQuibSignalRead.h"
#include "framework/Pools/IQuibSignalWrite.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/Battle/Commands/BattleEndCmd.h"
#include "game/Features/GameStats/Commands/ResetLocRewardCmd.h"
#include "game/Features/Loc/Commands/LocSpawnCmd.h"
#include "game/Features/Loc/Events/LocSpawnEv.h"
#include "game/Features/Loc/Services/LocService.h"
#include "game/Features/Path/Components/PathComp.h"
#include "game/Features/Projectile/Components/BulletComp.h"
#include "game/Features/Towers/Commands/TurretChangeRangeCmd.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Features/Towers/Components/TowerFabComp.h"
#include "game/Features/Towers/Components/TowerTurretComp.h"
#include "game/Features/Towers/Events/TowerLevelChangeEv.h"
#include "game/Features/Towers/Events/TowerUnitsCountChangedEv.h"
#include "game/Features/Tutorial/Services/TutorService.h"
#include "game/Features/Units/Components/UnitComp.h"
#include "game/Features/Upgrades/Services/UnitsService.h"
#include "game/Features/Upgrades/Services/UpgradesService.h"
#include "uikit/Screens/ScreenSystems/Commands/ScreenHideCmd.h"
#include "uikit/Screens/ScreenSystems/Commands/ScreenShowCmd.h"

#include <cstdint>

namespace Game {
struct ConfigsCtx;
struct TowerLocDesc;
struct ConfigBattle;
} // namespace Game
namespace Game::World {
class WorldCtx;
class WorldTower;
} // namespace Game::World

namespace Game::Features::Loc::Systems {

// Spawns the current location and clears the old one on request.
class LocSystem final : public Quib::IQuibSystem, public Quib::IQuibInitSystem, public Quib::IQuibRunSystem {
public:
    // Lists the members to be filled from outside; _world and _configs are left out because Init
    // sets them.
    void Fields(Quib::FieldVisitor& f) override {
        f(_locSpawnCmd, _locSpawnEv, _battleEndCmd, _towerLevelChangeEv, _towerUnitsCountChangedEv,
          _resetLocRewardCmd, _screenShowCmd, _screenHideCmd, _turretChangeRangeCmd, _units, _towers,
          _towerFabs, _towerTurrets, _paths, _pathFilter, _towerFilter, _ecs, _locService, _tutorService,
          _unitsService, _upgradesService, _bullets, _bulletFilter, _unitFilter);
    }
    // Applies the configured starting area and location when the tutorial is complete and the
    // config asks for it. This has to come before SpawnLoc, which reads both indices.
    void Init(Quib::IQuibSystemsInitData& initData) override;
    // Returns at once without a command; several waiting commands still cause one respawn.
    void Run() override;

private:
    Quib::IQuibSignalRead<Features::Loc::Commands::LocSpawnCmd> _locSpawnCmd;
    Quib::IQuibSignalWrite<Features::Loc::Events::LocSpawnEv> _locSpawnEv;
    Quib::IQuibSignalWrite<Features::Battle::Commands::BattleEndCmd> _battleEndCmd;
    Quib::IQuibSignalWrite<Features::Towers::Events::TowerLevelChangeEv> _towerLevelChangeEv;
    Quib::IQuibSignalWrite<Features::Towers::Events::TowerUnitsCountChangedEv> _towerUnitsCountChangedEv;
    Quib::IQuibSignalWrite<Features::GameStats::Commands::ResetLocRewardCmd> _resetLocRewardCmd;
    Quib::IQuibNfSignalWrite<KestroUiKit::Screens::ScreenSystems::Commands::ScreenShowCmd> _screenShowCmd;
    Quib::IQuibNfSignalWrite<KestroUiKit::Screens::ScreenSystems::Commands::ScreenHideCmd> _screenHideCmd;
    Quib::IQuibNfSignalWrite<Features::Towers::Commands::TurretChangeRangeCmd> _turretChangeRangeCmd;
    Quib::IQuibCompFull<Features::Units::Components::UnitComp> _units;
    Quib::IQuibCompFull<Features::Towers::Components::TowerComp> _towers;
    Quib::IQuibCompFull<Features::Towers::Components::TowerFabComp> _towerFabs;
    Quib::IQuibCompFull<Features::Towers::Components::TowerTurretComp> _towerTurrets;
    Quib::IQuibCompFull<Features::Path::Components::PathComp> _paths;
    Quib::QuibFilter<Features::Path::Components::PathComp> _pathFilter;
    Quib::QuibFilter<Features::Towers::Components::TowerComp> _towerFilter;
    // Only for the room a location's battle needs.
    Quib::IQuibCompFull<Features::Projectile::Components::BulletComp> _bullets;
    Quib::QuibFilter<Features::Projectile::Components::BulletComp> _bulletFilter;
    Quib::QuibFilter<Features::Units::Components::UnitComp> _unitFilter;
    Quib::QuibEcs* _ecs = nullptr;
    LocService* _locService = nullptr;
    TutorService* _tutorService = nullptr;
    UnitsService* _unitsService = nullptr;
    UpgradesService* _upgradesService = nullptr;

    // Destroys the view before the entity, since the view's handle is read from the unit
    // component. An entity without that component is skipped.
    void DestroyUnit(Quib::QuibEnt unit);
    // Units are reached through both lists of each path, so they must be destroyed before the path
    // entity that holds the lists. A path whose view is already gone is still destroyed.
    void ClearPaths();
    void ClearTowers();
    void WriteRespawnScreens();
    // Takes the configured interval for the tower's level and path count, or the fab's own when
    // there is none, and subtracts the upgrade and area bonuses: 2.0 with bonuses 0.3 and 0.2
    // gives 1.5.
    float GetSpawnTime(const Features::Towers::Components::TowerComp& tower,
                       const Features::Towers::Components::TowerFabComp& fab) const;
    // During the tutorial the current step replaces the location index. Duplicate tower ids throw,
    // and views with no matching description get no entity.
    void SpawnLoc();
    void SpawnTower(World::WorldTower& view, const TowerLocDesc& desc);
    // With 5 towers, 2 of them turrets, a top garrison of 30 and 3 levels, this makes room for 150
    // units, 15 paths and 4 bullets.
    void ReserveBattle(std::int32_t towers, std::int32_t turrets);

    World::WorldCtx* _world = nullptr;
    const ConfigsCtx* _configs = nullptr;
};

} // namespace Game::Features::Loc::Systems
