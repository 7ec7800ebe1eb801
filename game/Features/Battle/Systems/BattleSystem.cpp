#include "game/Features/Battle/Systems/BattleSystem.h"

namespace Game::Features::Battle::Systems {

void BattleSystem::Init(Quib::IQuibSystemsInitData&) {}

void BattleSystem::Run() {
    // A start while the battle already runs would announce it twice and reset the screens.
    if (!_battleStartCmd.IsEmpty() && !_battleService->IsPlayMode()) {
        _battleService->SetPlayMode(true);
        WriteStartScreens();
        _battleStartEv.Add().Set(_locService->CurrentArea(), _locService->CurrentLoc());
    }
    if (!_battleEndCmd.IsEmpty()) {
        _battleService->SetPlayMode(false);
        _battleEndEv.Add();
    }
}

} // namespace Game::Features::Battle::Systems
