#pragma once

#include "framework/Ecs/IQuibCompFull.h"
#include "framework/Ecs/QuibEcs.h"
#include "framework/Ecs/QuibFilter.h"
#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibSignalRead.h"
#include "framework/Pools/IQuibSignalWrite.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/Battle/Services/BattleService.h"
#include "game/Features/Human/Events/HumanPathEndCreateEv.h"
#include "game/Features/Human/Events/HumanPathStartCreateEv.h"
#include "game/Features/Path/Commands/PathRemoveCmd.h"
#include "game/Features/Path/Components/PathComp.h"

namespace Game::Features::Human::Systems {

// Turns the player's swipes across paths into cut requests.
class HumanPathRemoveSystem final : public Quib::IQuibSystem,
                                    public Quib::IQuibInitSystem,
                                    public Quib::IQuibRunSystem {
public:
    void Fields(Quib::FieldVisitor& f) override {
        f(_pathRemoveCmd, _humanPathStartCreateEv, _humanPathEndCreateEv, _paths, _pathFilter, _ecs,
          _battleService);
    }
    void Init(Quib::IQuibSystemsInitData&) override {}
    void Run() override {}

private:
    Quib::IQuibSignalWrite<Features::Path::Commands::PathRemoveCmd> _pathRemoveCmd;
    Quib::IQuibSignalRead<Features::Human::Events::HumanPathStartCreateEv> _humanPathStartCreateEv;
    Quib::IQuibSignalRead<Features::Human::Events::HumanPathEndCreateEv> _humanPathEndCreateEv;
    Quib::IQuibCompFull<Features::Path::Components::PathComp> _paths;
    Quib::QuibFilter<Features::Path::Components::PathComp> _pathFilter;
    Quib::QuibEcs* _ecs = nullptr;
    BattleService* _battleService = nullptr;
};

} // namespace Game::Features::Human::Systems
