/*
 * Turns battle commands into the play-mode flag, screen changes and events. Run handles a start
 * before an end, so a frame with both leaves play mode off.
 */
#include "game/Features/Battle/Systems/BattleSystem.h"

#include "game/UI/FooterPanel/UiFooterPanel.h"
#include "game/UI/GamePlay/UiGameplayScreen.h"
#include "game/UI/Main/UiFightScreen.h"

namespace Game::Features::Battle::Systems {

void BattleSystem::Init(Quib::IQuibSystemsInitData&) {}

void BattleSystem::WriteStartScreens() {
    _screenHideCmd.AddNf().Set<UI::FooterPanel::UiFooterPanel>();
    _screenHideCmd.AddNf().Set<UI::Main::UiFightScreen>();
    _screenShowCmd.AddNf().Set<UI::GamePlay::UiGameplayScreen>(false);
}

void BattleSystem::Run() {
    // A start while the battle already runs would announce it twice and reset the screens.
    if (!_battleStartCmd.IsEmpty() && !_battleService->IsPlayMode()) {
        _battleService->SetPlayMode(true);
        WriteStartScreens();
        // The event takes the area and location that are current at this moment.
        _battleStartEv.Add().Set(_locService->CurrentArea(), _locService->CurrentLoc());
    }
    // Not tied to play mode: an end command is announced even when no battle runs.
    if (!_battleEndCmd.IsEmpty()) {
        _battleService->SetPlayMode(false);
        _battleEndEv.Add();
    }
}

} // namespace Game::Features::Battle::Systems
