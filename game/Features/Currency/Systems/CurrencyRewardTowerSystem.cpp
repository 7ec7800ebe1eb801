/*
 * Answers a tower capture by the player with a reward command, at most one a frame.
 */
#include "game/Features/Currency/Systems/CurrencyRewardTowerSystem.h"

#include "game/Configs/ConfigLoc.h"
#include "game/Helpers/PlayerHelper.h"

namespace Game::Features::Currency::Systems {

void CurrencyRewardTowerSystem::Run() {
    if (_towerOwnerChangedEv.IsEmpty()) return;
    // Only the frame's first capture is looked at.
    const auto& ev = _towerOwnerChangedEv.GetAny();
    // The Has test must come before Get, as the event may name an entity without the component.
    if (!PlayerHelper::IsPlayer(ev.FromPlayerId) || !_towers.Has(ev.Tower)) return;
    auto& tower = _towers.Get(ev.Tower);
    if (tower.IsRewardTaken) return;
    // Marked on the tower, so recapturing it pays nothing.
    tower.IsRewardTaken = true;
    _changeLocRewardCmd.Add().Set(_locService->GetCurrentLocConfig().TowerRewardMs);
}

} // namespace Game::Features::Currency::Systems
