#include "game/Startup/ScreensStandIn.h"

#include "engine/Time.h"
#include "framework/Context/QuibContextBase.h"
#include "game/Features/Battle/Services/BattleService.h"

namespace Game {

ScreensStandIn::ScreensStandIn(Quib::QuibContextBase& quib)
    : _battle(quib.Services().Get<BattleService>()),
      _towers(quib.Ecs().GetFilter<Quib::QuibFilter<Features::Towers::Components::TowerComp>>()),
      _endGameEv(quib.Pools().GetNfSignalRead<Features::Human::Events::HumanEndGameEv>()),
      _battleStartCmd(quib.Pools().GetSignalWrite<Features::Battle::Commands::BattleStartCmd>()),
      _locSpawnCmd(quib.Pools().GetSignalWrite<Features::Loc::Commands::LocSpawnCmd>()) {}

void ScreensStandIn::AfterRun() {
    // The decision is visible between the run that wrote it and the one that handles it.
    if (_state == EState::Playing && !_endGameEv.IsEmpty()) {
        _state = EState::Ended;
        _respawnAt = Engine::Time::Now() + EndScreenSeconds;
        return;
    }
    if (_state == EState::Ended && Engine::Time::Now() >= _respawnAt) {
        // The location system spawns whatever the progress now points at: the next one after a win.
        _locSpawnCmd.Add().Set();
        _state = EState::WaitLoc;
        return;
    }
    if (_state == EState::WaitLoc && !_battle.IsPlayMode() && !_towers.IsEmpty()) {
        _battleStartCmd.Add().Set();
        _state = EState::Playing;
    }
}

} // namespace Game
