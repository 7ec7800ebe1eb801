/*
 * Declares tower production and the state it keeps between frames. Fields supplies the pools,
 * filters and services, Init the world and the configuration, and Run needs both in place. Paths
 * hold the timers for sending units and TowerFabComp those for garrison growth, so the changing
 * state kept here is just the path marks, which let a tower be tested for paths without searching
 * them. Garrison growth is announced by an event, while units sent out appear in the UnitComp
 * pool.
 */
#pragma once

#include "framework/Ecs/IQuibCompFull.h"
#include "framework/Ecs/IQuibCompGet.h"
#include "framework/Ecs/QuibEcs.h"
#include "framework/Ecs/QuibFilter.h"
#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibSignalRead.h"
#include "framework/Pools/IQuibSignalWrite.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/Battle/Events/BattleStartEv.h"
#include "game/Features/Battle/Services/BattleService.h"
#include "game/Features/Loc/Events/LocSpawnEv.h"
#include "game/Features/Loc/Services/LocService.h"
#include "game/Features/Path/Components/PathComp.h"
#include "game/Features/Path/Components/PathToBeRemovedTag.h"
#include "game/Features/Towers/Commands/TowerFabSpawnUnitCmd.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Features/Towers/Components/TowerFabComp.h"
#include "game/Features/Towers/Events/TowerUnitsCountChangedEv.h"
#include "game/Features/Units/Components/UnitComp.h"
#include "game/Features/Upgrades/Services/UpgradesService.h"

#include <cstdint>
#include <vector>

namespace Game {
struct ConfigsCtx;
struct ConfigBattle;
} // namespace Game
namespace Game::World {
class WorldCtx;
} // namespace Game::World

namespace Game::Features::Towers::Systems {

// Production: units along paths, garrison growth without paths.
class TowerFabSystem final : public Quib::IQuibSystem,
                             public Quib::IQuibInitSystem,
                             public Quib::IQuibRunSystem {
public:
    void Fields(Quib::FieldVisitor& f) override {
        f(_towerUnitsCountChangedEv, _towerFabSpawnUnitCmd, _battleStartEv, _locSpawnEv, _towers, _towerFabs,
          _paths, _pathToBeRemovedTags, _units, _pathFilter, _towerFilter, _ecs, _battleService,
          _upgradesService, _locService);
    }
    void Init(Quib::IQuibSystemsInitData& initData) override;
    void Run() override;
    // The production interval of a tower for its owner, level and active paths.
    float CalculateSpawnInterval(Quib::QuibEnt tower) const;

private:
    Quib::IQuibSignalWrite<Features::Towers::Events::TowerUnitsCountChangedEv> _towerUnitsCountChangedEv;
    Quib::IQuibSignalRead<Features::Towers::Commands::TowerFabSpawnUnitCmd> _towerFabSpawnUnitCmd;
    Quib::IQuibSignalRead<Features::Battle::Events::BattleStartEv> _battleStartEv;
    Quib::IQuibSignalRead<Features::Loc::Events::LocSpawnEv> _locSpawnEv;
    Quib::IQuibCompFull<Features::Towers::Components::TowerComp> _towers;
    Quib::IQuibCompFull<Features::Towers::Components::TowerFabComp> _towerFabs;
    Quib::IQuibCompFull<Features::Path::Components::PathComp> _paths;
    // A path with this tag gets no timed spawns, yet still counts as touching its towers when
    // growth is decided.
    Quib::IQuibCompGet<Features::Path::Components::PathToBeRemovedTag> _pathToBeRemovedTags;
    Quib::IQuibCompFull<Features::Units::Components::UnitComp> _units;
    Quib::QuibFilter<Features::Path::Components::PathComp> _pathFilter;
    Quib::QuibFilter<Features::Towers::Components::TowerComp> _towerFilter;
    Quib::QuibEcs* _ecs = nullptr;
    BattleService* _battleService = nullptr;
    UpgradesService* _upgradesService = nullptr;
    LocService* _locService = nullptr;

    // Each end of a path has its own timer and permission flag, so one path can spawn from both
    // ends in the same pass.
    void ProcessPathSpawning();
    // Calls MarkPathEnds itself before it looks at the towers, so the marks are current.
    void FarmWithoutPath();
    void SpawnUnitFromCmd();
    void MarkPathEnds();
    // A path, retired or not, starts or ends at the tower (marked this frame).
    bool TouchesAnyPath(Quib::QuibEnt tower) const;
    // Takes a new unit's type and owner from the source tower and its speed from the battle
    // configuration, and starts it with no kills.
    void SpawnUnit(Quib::QuibEnt path, bool fromA);
    // With fromA true the unit goes from TowerA to TowerB, otherwise the other way. A missing
    // path, producing source or target ends the call quietly.
    void SpawnUnitInternal(EUnitType unitType, float moveSpeed, int playerId, Quib::QuibEnt path, bool fromA,
                           int kills);

    World::WorldCtx* _world = nullptr;
    const ConfigsCtx* _configs = nullptr;
    std::vector<std::uint32_t> _pathEndMarks; // by tower entity id: the stamp of the frame it was seen
    // A mark counts only while it equals this value: if a path touched a tower at stamp 5 and none
    // does at 6, the tower may grow at 6.
    std::uint32_t _markStamp = 0;
};

} // namespace Game::Features::Towers::Systems
