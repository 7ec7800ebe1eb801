#pragma once

#include "framework/Ecs/QuibFilter.h"
#include "framework/Pools/IQuibNfSignalRead.h"
#include "framework/Pools/IQuibSignalWrite.h"
#include "game/Features/Battle/Commands/BattleStartCmd.h"
#include "game/Features/Human/Events/HumanEndGameEv.h"
#include "game/Features/Loc/Commands/LocSpawnCmd.h"
#include "game/Features/Towers/Components/TowerComp.h"

namespace Quib {
class QuibContextBase;
}

namespace Game {

class BattleService;

// Until the fight and end screens exist, this presses their buttons between ECS runs: the fight
// screen's play once a location stands, the end screen's next or restart a moment after the battle
// was decided. It writes exactly what those buttons write.
class ScreensStandIn {
public:
    static constexpr float EndScreenSeconds = 2.f;

    // The context must be initialised.
    explicit ScreensStandIn(Quib::QuibContextBase& quib);

    // Call after every run of the context.
    void AfterRun();

private:
    enum class EState { WaitLoc, Playing, Ended };

    BattleService& _battle;
    Quib::QuibFilter<Features::Towers::Components::TowerComp> _towers;
    Quib::IQuibNfSignalRead<Features::Human::Events::HumanEndGameEv> _endGameEv;
    Quib::IQuibSignalWrite<Features::Battle::Commands::BattleStartCmd> _battleStartCmd;
    Quib::IQuibSignalWrite<Features::Loc::Commands::LocSpawnCmd> _locSpawnCmd;
    EState _state = EState::WaitLoc;
    float _respawnAt = 0.f;
};

} // namespace Game
