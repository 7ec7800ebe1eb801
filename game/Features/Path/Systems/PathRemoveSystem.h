#pragma once

#include "framework/Ecs/IQuibCompFull.h"
#include "framework/Ecs/IQuibCompGet.h"
#include "framework/Ecs/QuibFilter.h"
#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibSignalRead.h"
#include "framework/Pools/IQuibSignalWrite.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/Battle/Services/BattleService.h"
#include "game/Features/Path/Commands/PathCreateCmd.h"
#include "game/Features/Path/Commands/PathFromTowerRemoveCmd.h"
#include "game/Features/Path/Commands/PathRemoveCmd.h"
#include "game/Features/Path/Components/PathComp.h"
#include "game/Features/Path/Components/PathToBeRemovedTag.h"
#include "game/Features/Path/Events/PathRemoveEv.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Features/Towers/Events/TowerLevelChangeEv.h"
#include "game/Features/Towers/Events/TowerPathCountChangeEv.h"

#include <cstddef>

namespace Game {
struct ConfigsCtx;
struct ConfigBattle;
} // namespace Game
namespace Game::World {
class WorldCtx;
} // namespace Game::World

namespace Game::Features::Path::Systems {

// Retires paths after captures, cuts and lost levels.
class PathRemoveSystem final : public Quib::IQuibSystem,
                               public Quib::IQuibInitSystem,
                               public Quib::IQuibRunSystem {
public:
    void Fields(Quib::FieldVisitor& f) override {
        f(_pathFromTowerRemoveCmd, _pathRemoveCmd, _towerLevelChangeEv, _pathCreateCmd, _pathRemoveEv,
          _towerPathCountChangeEv, _towers, _paths, _pathToBeRemovedTags, _pathFilter, _battleService);
    }
    void Init(Quib::IQuibSystemsInitData& initData) override;
    void Run() override;

private:
    Quib::IQuibSignalRead<Features::Path::Commands::PathFromTowerRemoveCmd> _pathFromTowerRemoveCmd;
    Quib::IQuibSignalRead<Features::Path::Commands::PathRemoveCmd> _pathRemoveCmd;
    Quib::IQuibSignalRead<Features::Towers::Events::TowerLevelChangeEv> _towerLevelChangeEv;
    Quib::IQuibSignalWrite<Features::Path::Commands::PathCreateCmd> _pathCreateCmd;
    Quib::IQuibSignalWrite<Features::Path::Events::PathRemoveEv> _pathRemoveEv;
    Quib::IQuibSignalWrite<Features::Towers::Events::TowerPathCountChangeEv> _towerPathCountChangeEv;
    Quib::IQuibCompGet<Features::Towers::Components::TowerComp> _towers;
    Quib::IQuibCompFull<Features::Path::Components::PathComp> _paths;
    Quib::IQuibCompFull<Features::Path::Components::PathToBeRemovedTag> _pathToBeRemovedTags;
    Quib::QuibFilter<Features::Path::Components::PathComp> _pathFilter;
    BattleService* _battleService = nullptr;

    void RemovePathsFromTower();
    void RemovePath();
    void RemovePathAfterLevelChange();
    // A tower loses one active path when the end it had on the path was spawning.
    void DropEnd(Quib::QuibEnt tower, bool isSpawning);
    void Retire(Quib::QuibEnt pathEnt, Features::Path::Components::PathComp& path);
    // A path is retired once (tagged); it writes at most a count change for each end, a request to make
    // it again and its removal. Paths hold two of the lists the battle has made each.
    std::size_t _roomFor = 0;
    void MakeRoom();

    World::WorldCtx* _world = nullptr;
};

} // namespace Game::Features::Path::Systems
