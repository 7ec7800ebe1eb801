#include "game/Features/GameStats/Systems/GameStatsSystems.h"

#include "game/Helpers/PlayerHelper.h"

namespace Game::Features::GameStats::Systems {

void GameStatsSystems::Run() {
    if (!_humanEndGameEv.IsEmpty()) {
        const bool isWin = _humanEndGameEv.GetAny().IsPlayerWin;
        _gameStatsService->SetPlayerWinInLastBattle(isWin);
        // The tries of a location count until it is won; the notice has already taken the count.
        if (isWin) _gameStatsService->SetTriesInLoc(0);
    }
    if (!_towerOwnerChangedEv.IsEmpty()) {
        const auto tower = _towerOwnerChangedEv.GetAny().Tower;
        if (_towers.Has(tower) && PlayerHelper::IsPlayer(_towers.Get(tower).PlayerId))
            _gameStatsService->SetTowerOwnerLoc(_gameStatsService->TowerOwnersOnLoc() + 1);
    }
    if (!_battleStartEv.IsEmpty()) {
        _gameStatsService->SetTowerOwnerLoc(0);
        _gameStatsService->SetTriesInLoc(_gameStatsService->TriesInLoc() + 1);
    }
    // Every capture of the frame adds its reward.
    for (const auto& cmd : _changeLocRewardCmd)
        _gameStatsService->AddCurrentLocReward(cmd.Reward);
    if (!_resetLocRewardCmd.IsEmpty()) _gameStatsService->ResetLocReward();
}

} // namespace Game::Features::GameStats::Systems
