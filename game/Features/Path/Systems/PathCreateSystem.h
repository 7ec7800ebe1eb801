#pragma once

#include "framework/Ecs/IQuibCompFull.h"
#include "framework/Ecs/IQuibCompGet.h"
#include "framework/Ecs/QuibEcs.h"
#include "framework/Ecs/QuibFilter.h"
#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibSignalRead.h"
#include "framework/Pools/IQuibSignalWrite.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Configs/ConfigValues.h"
#include "game/Features/Battle/Services/BattleService.h"
#include "game/Features/Loc/Services/LocService.h"
#include "game/Features/Path/Commands/PathCreateCmd.h"
#include "game/Features/Path/Components/PathComp.h"
#include "game/Features/Path/Components/PathToBeRemovedTag.h"
#include "game/Features/Path/Events/PathCreateEv.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Features/Towers/Components/TowerFabComp.h"
#include "game/Features/Towers/Events/TowerPathCountChangeEv.h"
#include "game/Features/Upgrades/Services/UpgradesService.h"

#include <cstddef>
#include <vector>

namespace Game {
struct ConfigsCtx;
struct ConfigBattle;
} // namespace Game
namespace Game::World {
class WorldCtx;
} // namespace Game::World

namespace Game::Features::Path::Systems {

// Checks path requests against the path rules and makes the paths.
class PathCreateSystem final : public Quib::IQuibSystem,
                               public Quib::IQuibInitSystem,
                               public Quib::IQuibRunSystem {
public:
    void Fields(Quib::FieldVisitor& f) override {
        f(_pathCreateCmd, _pathCreateEv, _towerPathCountChangeEv, _towers, _towerFabs, _paths,
          _pathToBeRemovedTags, _pathFilter, _ecs, _battleService, _upgradesService, _locService);
    }
    void Init(Quib::IQuibSystemsInitData& initData) override;
    void Run() override;
    // First production interval of a new path end; always with the human player's bonus.
    float GetSpawnTime(Quib::QuibEnt tower) const;

private:
    Quib::IQuibSignalRead<Features::Path::Commands::PathCreateCmd> _pathCreateCmd;
    Quib::IQuibSignalWrite<Features::Path::Events::PathCreateEv> _pathCreateEv;
    Quib::IQuibSignalWrite<Features::Towers::Events::TowerPathCountChangeEv> _towerPathCountChangeEv;
    Quib::IQuibCompGet<Features::Towers::Components::TowerComp> _towers;
    Quib::IQuibCompGet<Features::Towers::Components::TowerFabComp> _towerFabs;
    Quib::IQuibCompFull<Features::Path::Components::PathComp> _paths;
    Quib::IQuibCompFull<Features::Path::Components::PathToBeRemovedTag> _pathToBeRemovedTags;
    Quib::QuibFilter<Features::Path::Components::PathComp> _pathFilter;
    Quib::QuibEcs* _ecs = nullptr;
    BattleService* _battleService = nullptr;
    UpgradesService* _upgradesService = nullptr;
    LocService* _locService = nullptr;

    void CreatePath(Quib::QuibEnt a, Quib::QuibEnt b);
    const Game::Color& ColorOf(int playerId) const;

    World::WorldCtx* _world = nullptr;
    const ConfigsCtx* _configs = nullptr;
    // Every unit list made: one that nothing else holds any more goes to the next path, room included.
    std::vector<Features::Path::Components::UnitListRef> _unitLists;
    std::size_t _nextList = 0; // where the search for a free list goes on
    std::size_t _listsTaken = 0;
    static constexpr std::size_t SpareLow = 16;
    static constexpr std::size_t SpareMade = 4;
    static constexpr std::size_t MinSpareLists = 8;
    // A free or new list with room for `room` units.
    Features::Path::Components::UnitListRef NewUnitList(std::size_t room);
    void KeepSpareUnitLists();
    std::size_t GarrisonRoom() const;
    // A path holds two lists of its own: room for half the lists made, in the pool and the filter, and
    // their id maps over every entity id there can be (a new path takes whatever id a unit left).
    std::size_t _pathsRoomFor = 0;
    void MakeRoom();
};

} // namespace Game::Features::Path::Systems
