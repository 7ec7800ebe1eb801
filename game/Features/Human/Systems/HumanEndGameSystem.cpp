/*
 * Decides the battle by scanning tower owners whenever a tower has changed hands, and writes the
 * result signal once one side holds them all.
 */
#include "game/Features/Human/Systems/HumanEndGameSystem.h"

#include "game/Helpers/PlayerHelper.h"

namespace Game::Features::Human::Systems {

void HumanEndGameSystem::Init(Quib::IQuibSystemsInitData&) {}

void HumanEndGameSystem::Run() {
    if (_towerOwnerChangedEv.IsEmpty()) return;
    // Once the battle is over, units still walking may take towers; they must not end it again.
    if (!_battleService->IsPlayMode()) return;

    bool hasPlayer = false;
    bool hasOther = false;
    for (Quib::QuibEnt e : _towerFilter) {
        const int owner = _towers.Get(e).PlayerId;
        if (PlayerHelper::IsPlayer(owner))
            hasPlayer = true;
        else if (PlayerHelper::IsEnemy(owner) || PlayerHelper::IsNeutral(owner))
            hasOther = true;
    }
    // Equal flags mean no decision: both true is a battle still going on, both false is a location
    // without counted towers. Otherwise hasPlayer alone tells win from loss.
    if (hasPlayer == hasOther) return;
    _humanEndGameEv.AddNf().Set(
        _locService->CurrentArea(), _locService->CurrentLoc(), _gameStatsService->TriesInLoc(), hasPlayer,
        _gameStatsService->SecsInGameFromLocStart(), _gameStatsService->TowerOwnersOnLoc());
}

} // namespace Game::Features::Human::Systems
