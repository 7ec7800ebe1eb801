#pragma once

#include "framework/Ecs/IQuibCompFull.h"
#include "framework/Ecs/QuibFilter.h"
#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibSignalRead.h"
#include "framework/Pools/IQuibSignalWrite.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/Battle/Services/BattleService.h"
#include "game/Features/Enemy/Services/EnemyService.h"
#include "game/Features/Loc/Events/LocSpawnEv.h"
#include "game/Features/Loc/Services/LocService.h"
#include "game/Features/Path/Commands/PathCreateCmd.h"
#include "game/Features/Path/Components/PathComp.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Features/Towers/Components/TowerFabComp.h"
#include "game/Features/Tutorial/Services/TutorService.h"

namespace Game::Features::Enemy::Systems {

// The enemy players' shared brain: answers and new paths.
class EnemyBrainSystem final : public Quib::IQuibSystem,
                               public Quib::IQuibInitSystem,
                               public Quib::IQuibRunSystem {
public:
    void Fields(Quib::FieldVisitor& f) override {
        f(_locSpawnEv, _pathCreateCmd, _paths, _towers, _towerFabs, _towerFilter, _pathFilter, _enemyService,
          _battleService, _tutorService, _locService);
    }
    void Init(Quib::IQuibSystemsInitData&) override {}
    void Run() override {}

private:
    Quib::IQuibSignalRead<Features::Loc::Events::LocSpawnEv> _locSpawnEv;
    Quib::IQuibSignalWrite<Features::Path::Commands::PathCreateCmd> _pathCreateCmd;
    Quib::IQuibCompFull<Features::Path::Components::PathComp> _paths;
    Quib::IQuibCompFull<Features::Towers::Components::TowerComp> _towers;
    Quib::IQuibCompFull<Features::Towers::Components::TowerFabComp> _towerFabs;
    Quib::QuibFilter<Features::Towers::Components::TowerComp> _towerFilter;
    Quib::QuibFilter<Features::Path::Components::PathComp> _pathFilter;
    EnemyService* _enemyService = nullptr;
    BattleService* _battleService = nullptr;
    TutorService* _tutorService = nullptr;
    LocService* _locService = nullptr;
};

} // namespace Game::Features::Enemy::Systems
