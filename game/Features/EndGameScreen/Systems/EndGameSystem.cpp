#include "game/Features/EndGameScreen/Systems/EndGameSystem.h"

#include "framework/Common/Error.h"
#include "game/Configs/ConfigsCtx.h"
#include "game/Contexts/ICtxForSystems.h"
#include "game/Globals/ESource.h"
#include "game/UI/EndGame/UiEndGameScreen.h"
#include "game/UI/GamePlay/UiGameplayScreen.h"
#include "game/UI/UiCtx.h"

namespace Game::Features::EndGameScreen::Systems {

void EndGameSystem::Init(Quib::IQuibSystemsInitData& initData) {
    auto& ctx = dynamic_cast<ICtxForSystems&>(initData);
    _configAreas = &ctx.Configs().Areas;
    if (!ctx.Ui()) throw Quib::Error("screen UiEndGameScreen does not exist");
    _endGameScreen = &ctx.Ui()->Get<UI::EndGame::UiEndGameScreen>();
}

void EndGameSystem::Run() {
    // One decision per battle: units still walking may capture after the end, and that must neither pay
    // nor move the progress again. The first handling switches play mode off.
    if (!_humanEndGameEv.IsEmpty() && _battleService->IsPlayMode()) NextRestartLoc();
}

void EndGameSystem::NextRestartLoc() {
    const bool isWin = _humanEndGameEv.GetAny().IsPlayerWin;
    const int reward = _gameStatsService->CurrentLocReward();
    _battleService->SetPlayMode(false);
    _endGameScreen->SetEndGameStatus(isWin, reward);
    // Over the gameplay screen, which goes in the same frame.
    _screenShowCmd.AddNf().Set<UI::EndGame::UiEndGameScreen>(false);
    _screenHideCmd.AddNf().Set<UI::GamePlay::UiGameplayScreen>();

    // Paid on a loss too.
    _currencyService->ChangeMs(static_cast<float>(reward), ESource::TowerRewards, _msChangedEv);
    if (!isWin) return; // the same location is spawned again

    const int areas = static_cast<int>(_configAreas->All.size());
    const int area = _locService->CurrentArea();
    const int loc = _locService->CurrentLoc();
    const int locs = static_cast<int>(_configAreas->All.at(static_cast<std::size_t>(area)).Locs.size());
    if (loc + 1 < locs) {
        _locService->SetLoc(loc + 1);
    } else if (area + 1 < areas) {
        _locService->SetArea(area + 1);
        _locService->SetLoc(0);
        // A new area starts with an empty purse.
        _currencyService->ChangeMs(-_currencyService->Ms(), ESource::EndGame, _msChangedEv);
        _unitsService->ResetUnits(area + 1);
    } else {
        // After the last location of the last area the game starts over, keeping the balance.
        _locService->SetArea(0);
        _locService->SetLoc(0);
        _unitsService->ResetUnits(0);
        _areaCompletedEv.Add().Set();
    }
}

} // namespace Game::Features::EndGameScreen::Systems
