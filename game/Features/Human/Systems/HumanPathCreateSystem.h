#pragma once

#include "framework/Ecs/IQuibCompFull.h"
#include "framework/Ecs/IQuibCompGet.h"
#include "framework/Ecs/QuibEcs.h"
#include "framework/Ecs/QuibFilter.h"
#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibSignalRead.h"
#include "framework/Pools/IQuibSignalWrite.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/Battle/Services/BattleService.h"
#include "game/Features/Human/Events/HumanPathEndCreateEv.h"
#include "game/Features/Human/Events/HumanPathStartCreateEv.h"
#include "game/Features/Loc/Events/LocSpawnEv.h"
#include "game/Features/Loc/Services/LocService.h"
#include "game/Features/Path/Commands/PathCreateCmd.h"
#include "game/Features/Path/Components/PathComp.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Features/Towers/Components/TowerFabComp.h"

namespace Game::Features::Human::Systems {

// Turns the player's drags from own towers into path requests.
class HumanPathCreateSystem final : public Quib::IQuibSystem,
                                    public Quib::IQuibInitSystem,
                                    public Quib::IQuibRunSystem {
public:
    void Fields(Quib::FieldVisitor& f) override {
        f(_locSpawnEv, _pathCreateCmd, _humanPathStartCreateEv, _humanPathEndCreateEv, _towers, _towerFabs,
          _paths, _pathFilter, _ecs, _locService, _battleService);
    }
    void Init(Quib::IQuibSystemsInitData&) override {}
    void Run() override {}

private:
    Quib::IQuibSignalRead<Features::Loc::Events::LocSpawnEv> _locSpawnEv;
    Quib::IQuibSignalWrite<Features::Path::Commands::PathCreateCmd> _pathCreateCmd;
    Quib::IQuibSignalWrite<Features::Human::Events::HumanPathStartCreateEv> _humanPathStartCreateEv;
    Quib::IQuibSignalWrite<Features::Human::Events::HumanPathEndCreateEv> _humanPathEndCreateEv;
    Quib::IQuibCompGet<Features::Towers::Components::TowerComp> _towers;
    Quib::IQuibCompGet<Features::Towers::Components::TowerFabComp> _towerFabs;
    Quib::IQuibCompFull<Features::Path::Components::PathComp> _paths;
    Quib::QuibFilter<Features::Path::Components::PathComp> _pathFilter;
    Quib::QuibEcs* _ecs = nullptr;
    LocService* _locService = nullptr;
    BattleService* _battleService = nullptr;
};

} // namespace Game::Features::Human::Systems
