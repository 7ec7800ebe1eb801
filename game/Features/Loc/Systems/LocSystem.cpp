#include "game/Features/Loc/Systems/LocSystem.h"

#include "engine/Scene/Scene.h"
#include "engine/Time.h"
#include "framework/Common/Error.h"
#include "game/Configs/ConfigTowerFab.h"
#include "game/Configs/ConfigTowerTurret.h"
#include "game/Configs/ConfigsCtx.h"
#include "game/Contexts/ICtxForSystems.h"
#include "game/UI/EndGame/UiEndGameScreen.h"
#include "game/UI/FooterPanel/UiFooterPanel.h"
#include "game/UI/GamePlay/UiGameplayScreen.h"
#include "game/UI/Main/UiFightScreen.h"
#include "game/World/WorldCtx.h"
#include "game/World/WorldLoc.h"
#include "game/World/WorldPath.h"
#include "game/World/WorldPathsContainer.h"
#include "game/World/WorldTower.h"
#include "game/World/WorldUnit.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>

namespace Game::Features::Loc::Systems {

namespace {
// What a full tower's queue of waiting units first grows to, made with the tower.
constexpr std::size_t ArrivalsRoom = 4;
constexpr std::int32_t BulletsRoomPerTurret = 2;
} // namespace

using Path::Components::PathComp;
using Towers::Components::TowerComp;
using Towers::Components::TowerFabComp;
using Towers::Components::TowerTurretComp;

void LocSystem::Init(Quib::IQuibSystemsInitData& initData) {
    auto& ctx = dynamic_cast<ICtxForSystems&>(initData);
    _world = ctx.World();
    _configs = &ctx.Configs();
    if (!_world) throw Quib::Error("LocSystem needs the world context");
    const ConfigPlayer& player = _configs->Player;
    if (_tutorService->IsCompleted() && player.IsStarFromAreaLoc) {
        _locService->SetArea(player.AreaIdIfTutorComplite);
        _locService->SetLoc(player.LocIdIfTutorComplite);
    }
    SpawnLoc();
}

void LocSystem::Run() {
    if (_locSpawnCmd.IsEmpty()) return;
    _battleEndCmd.Add();
    ClearPaths();
    ClearTowers();
    WriteRespawnScreens();
    SpawnLoc();
}

// Back between battles, whether the battle ended or was left through the back button.
void LocSystem::WriteRespawnScreens() {
    _screenHideCmd.AddNf().Set<UI::EndGame::UiEndGameScreen>();
    _screenHideCmd.AddNf().Set<UI::GamePlay::UiGameplayScreen>();
    _screenShowCmd.AddNf().Set<UI::FooterPanel::UiFooterPanel>(false);
    _screenShowCmd.AddNf().Set<UI::Main::UiFightScreen>(false);
}

void LocSystem::DestroyUnit(Quib::QuibEnt unit) {
    if (!_units.Has(unit)) return;
    _world->DestroyObject(_units.Get(unit).View.Object());
    _ecs->DestroyEnt(unit);
}

void LocSystem::ClearPaths() {
    for (Quib::QuibEnt e : _pathFilter) {
        PathComp& path = _paths.Get(e);
        for (Quib::QuibEnt u : *path.UnitsAtoB)
            DestroyUnit(u);
        for (Quib::QuibEnt u : *path.UnitsBtoA)
            DestroyUnit(u);
        if (World::WorldPath* view = path.View.Get(_world->Scene()))
            _world->PathsContainer().RemovePath(*view);
        _ecs->DestroyEnt(e);
    }
}

void LocSystem::ClearTowers() {
    for (Quib::QuibEnt e : _towerFilter) {
        if (_towerTurrets.Has(e)) _world->DestroyObject(_towerTurrets.Get(e).AttackRangePrefab);
        _ecs->DestroyEnt(e);
    }
}

float LocSystem::GetSpawnTime(const TowerComp& tower, const TowerFabComp& fab) const {
    const float interval =
        _configs->Path.FindInterval(tower.Level, tower.PathsCount).value_or(fab.SpawnInterval);
    return interval - _upgradesService->GetSpawnTimeBonusValue() -
           _locService->GetCurrentAreaConfig().AreaBonusSpawnSpeed;
}

void LocSystem::SpawnLoc() {
    if (!_tutorService->IsCompleted()) _locService->SetLoc(_tutorService->CurrStep());
    const ConfigArea& area = _locService->GetCurrentAreaConfig();
    const ConfigLoc& loc = _locService->GetCurrentLocConfig();
    if (!loc.LocPrefab) throw Quib::Error("location \"" + loc.Id + "\" has no layout");

    if (World::WorldLoc* current = _world->CurrentLoc()) _world->DestroyObject(current->Handle());
    const std::vector<World::WorldTower*> views = _world->SpawnLoc(*loc.LocPrefab);

    std::map<int, const TowerLocDesc*> byId;
    for (const TowerLocDesc& desc : loc.Towers)
        if (!byId.emplace(desc.LocTowerId, &desc).second)
            throw Quib::Error("location \"" + loc.Id + "\" has two towers with id " +
                              std::to_string(desc.LocTowerId));

    for (int i = 0; i < static_cast<int>(area.UnitTypeToPlayerUnit.size()); ++i)
        _unitsService->UnlockUnit(i);

    for (World::WorldTower* view : views) {
        const auto it = byId.find(view->Id());
        if (it == byId.end()) continue; // scenery
        SpawnTower(*view, *it->second);
    }
    // About one copy of each tower effect plays per tower at once in a busy battle: room for them is
    // made now, not in the frames that first play that many.
    std::array<const TemplateEffect*, 3> effects{};
    std::size_t n = 0;
    for (const TemplateEffect* fx :
         {_configs->Effects.UpTowerPS, _configs->Effects.DownTowerPS, _configs->Effects.PoofTowerPS})
        if (fx) effects[n++] = fx;
    _world->ReserveEffects(std::span(effects.data(), n), static_cast<int>(loc.Towers.size()));
    // A tower's row shows one pip a level.
    _world->ReservePips(views, static_cast<int>(_configs->Battle.TowerLvlToMaxUnitsCount.size()));
    // About one path leaves each tower at once.
    _world->PathsContainer().ReserveViews(loc.Towers.size());
    std::size_t turrets = 0;
    for (const TowerLocDesc& desc : loc.Towers)
        turrets += dynamic_cast<const ConfigTowerTurret*>(desc.TowerBase) != nullptr;
    ReserveBattle(static_cast<std::int32_t>(loc.Towers.size()), static_cast<std::int32_t>(turrets));
    _locSpawnEv.Add();
    _resetLocRewardCmd.Add();
}

// A battle holds at most about as many units as its towers' top-level garrisons, on about as many paths
// as their top levels let them send on; a turret fires once a cooldown and a bullet flies for about its
// range over its speed, so a few per turret are in flight at most. Room for all of them (entity ids
// first, so that the id maps made after cover them) is made now, not in the frames that first hold
// that many; a battle that holds more grows as before.
void LocSystem::ReserveBattle(std::int32_t towers, std::int32_t turrets) {
    const ConfigBattle& battle = _configs->Battle;
    const std::int32_t units = towers * std::max(0, battle.MaxUnitsCount());
    const std::int32_t paths = towers * static_cast<std::int32_t>(battle.TowerLvlToMaxUnitsCount.size());
    const std::int32_t bullets = BulletsRoomPerTurret * turrets;
    _ecs->ReserveEnts(_ecs->AliveCount() + units + paths + bullets);
    _units.Reserve(units);
    _units.ReserveIds();
    // Units join and leave their filter in no loop over it (a turret's search only reads it).
    _unitFilter.Reserve(units, 0);
    _unitFilter.ReserveIds();
    _world->ReserveUnits(static_cast<std::size_t>(units));
    _paths.Reserve(paths);
    _paths.ReserveIds();
    _pathFilter.Reserve(paths);
    _pathFilter.ReserveIds();
    _world->ReserveBullets(static_cast<std::size_t>(bullets));
    if (turrets > 0) {
        _bullets.Reserve(bullets);
        _bullets.ReserveIds();
        _bulletFilter.Reserve(bullets);
        _bulletFilter.ReserveIds();
    }
}

void LocSystem::SpawnTower(World::WorldTower& view, const TowerLocDesc& desc) {
    const Quib::QuibEnt e = _ecs->CreateEnt();
    view.SetEntity(e);
    view.SetUnitsCount(desc.StartUnitsCount);

    TowerComp& tower = _towers.Add(e);
    tower.View = Engine::ComponentRef<World::WorldTower>(view);
    tower.PlayerId = desc.PlayerId;
    tower.UnitsCount = desc.StartUnitsCount;
    tower.UnitType = desc.UnitType;

    view.SetMaxUnitCount(_configs->Battle.MaxUnitsCount());
    view.SetActivePathCount(0);

    const int area = _locService->CurrentArea();
    const int type = static_cast<int>(desc.UnitType);
    if (const auto* fabCfg = dynamic_cast<const ConfigTowerFab*>(desc.TowerBase)) {
        TowerFabComp& fab = _towerFabs.Add(e);
        fab.UnitPrefab = fabCfg->UnitPrefab;
        fab.SpawnInterval = fabCfg->SpawnDefaultInterval;
        // Units of a few paths arriving at once while the tower is full.
        fab.UnitsCache.reserve(ArrivalsRoom);
        const float first = Engine::Time::Now() + GetSpawnTime(tower, fab);
        fab.NextSpawnTime.assign(static_cast<std::size_t>(_configs->Battle.PlayerIdsCount()), first);
        tower.LvlToSprite = fabCfg->GetListTypeToSprite(tower.PlayerId, type);
        view.SetFloor(fabCfg->GetAreaFloorSprite(area, type, tower.Level));
    } else if (const auto* turretCfg = dynamic_cast<const ConfigTowerTurret*>(desc.TowerBase)) {
        TowerTurretComp& turret = _towerTurrets.Add(e);
        turret.BulletPrefab = turretCfg->BulletPrefab;
        turret.LvlToAttackRange = turretCfg->RangeByLevel;
        turret.AttackCooldownPerLvl = turretCfg->AttackCooldownPerLvl;
        if (turretCfg->AttackRangePrefab)
            turret.AttackRangePrefab =
                _world->SpawnRange(*turretCfg->AttackRangePrefab, view.Position()).Handle();
        tower.LvlToSprite = turretCfg->GetListTypeToSprite(tower.PlayerId, type);
        _turretChangeRangeCmd.AddNf().Set(e);
        view.SetFloor(turretCfg->GetAreaFloorSprite(area, static_cast<int>(EUnitType::Easy), 0));
    }

    _towerUnitsCountChangedEv.Add().Set(e);
    _towerLevelChangeEv.Add().Set(e, true);
}

} // namespace Game::Features::Loc::Systems
