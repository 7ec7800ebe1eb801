#include "game/Features/Battle/Systems/BattleSystem.h"

namespace Game::Features::Battle::Systems {

void BattleSystem::Init(Quib::IQuibSystemsInitData&) {}

// Hide the footer and the fight screen, show the gameplay screen. The screens themselves are not in
// the game yet; their commands go here once they are.
void BattleSystem::WriteStartScreens() {}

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
