/*
 * Refreshes the recorder's snapshot by replacing each list with the signals readable in this
 * frame.
 */
#include "tests/game/Battle/SignalRecorder.h"

namespace Game::Testing {

void SignalRecorder::Run() {
    Copy(_ownerChanged, _last.OwnerChanged);
    Copy(_levelChanged, _last.LevelChanged);
    Copy(_pathCountChanged, _last.PathCountChanged);
    Copy(_poofs, _last.Poofs);
    Copy(_pathCreated, _last.PathCreated);
    Copy(_pathRemoved, _last.PathRemoved);
    Copy(_pathFromTowerRemove, _last.PathFromTowerRemove);
    Copy(_duels, _last.Duels);
    Copy(_towerFights, _last.TowerFights);
    Copy(_endGame, _last.EndGame);
    // For these three only the number is kept, and it is assigned, not added, so it covers one
    // frame.
    _last.BattleStarts = _battleStart.Count();
    _last.BattleEnds = _battleEnd.Count();
    _last.LocSpawns = _locSpawn.Count();
}

} // namespace Game::Testing
