#pragma once

#include "framework/Ecs/IQuibCompFull.h"
#include "framework/Ecs/IQuibCompGet.h"
#include "framework/Ecs/QuibFilter.h"
#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibSignalWrite.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/Battle/Services/BattleService.h"
#include "game/Features/Path/Components/PathComp.h"
#include "game/Features/Path/Components/PathToBeRemovedTag.h"
#include "game/Features/Towers/Commands/TowerFabSpawnUnitCmd.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Features/Towers/Components/TowerFabComp.h"

#include <cstddef>
#include <vector>

namespace Game {
struct ConfigsCtx;
struct ConfigBattle;
} // namespace Game
namespace Game::World {
class WorldCtx;
} // namespace Game::World

namespace Game::Features::Towers::Systems {

// Sends units cached in full towers along their paths.
class TowerFabSpawnCacheUnits final : public Quib::IQuibSystem,
                                      public Quib::IQuibInitSystem,
                                      public Quib::IQuibRunSystem {
public:
    void Fields(Quib::FieldVisitor& f) override {
        f(_towerFabSpawnUnitCmd, _towers, _towerFabs, _paths, _pathToBeRemovedTags, _towerFilter, _pathFilter,
          _battleService);
    }
    void Init(Quib::IQuibSystemsInitData& initData) override;
    void Run() override;

private:
    Quib::IQuibSignalWrite<Features::Towers::Commands::TowerFabSpawnUnitCmd> _towerFabSpawnUnitCmd;
    Quib::IQuibCompFull<Features::Towers::Components::TowerComp> _towers;
    Quib::IQuibCompFull<Features::Towers::Components::TowerFabComp> _towerFabs;
    Quib::IQuibCompGet<Features::Path::Components::PathComp> _paths;
    Quib::IQuibCompGet<Features::Path::Components::PathToBeRemovedTag> _pathToBeRemovedTags;
    Quib::QuibFilter<Features::Towers::Components::TowerComp> _towerFilter;
    Quib::QuibFilter<Features::Path::Components::PathComp> _pathFilter;
    BattleService* _battleService = nullptr;

    const ConfigBattle* _configBattle = nullptr;

    void SortPathsByTower();
    struct Exit {
        Quib::QuibEnt Tower;
        Quib::QuibEnt Path;
        bool FromA = false;
    };
    std::vector<Exit> _exits;            // the first _exitsCount hold this frame's
    std::vector<std::size_t> _firstExit; // by tower id: where its exits begin; one more at the end
    std::vector<std::size_t> _nextExit;  // filling cursor, by tower id
    std::size_t _exitsCount = 0;
    // A path end is an exit, holding one of the lists the battle has made; a send goes on a list with
    // room (see BattleService). Room for them, and for the towers (made with the location) by id.
    std::size_t _exitsRoomFor = 0;
    std::size_t _sendsRoomFor = 0;
    void MakeRoom();
};

} // namespace Game::Features::Towers::Systems
