/*
 * Passes the play statistics through an archive in one order for loading and saving.
 */
#include "game/Models/ModelGameStats.h"

#include "saves/QuibArchive.h"

namespace Game {

template <class Archive> void ModelGameStats::serialize(Archive& ar) {
    ar(SecsInGameFromInstall, SecsInGameFromLocStart, SecsInRealFromInstall, TowersOwnersOnLoc, TriesInLoc);
    // The flag needs its own helper, so the list is split around it to hold its place.
    Quib::QuibArchive::Bool(ar, IsPlayerWinLastBattle);
    ar(MinutesInGame, CurrentStepFromFirsts, CurrentLocReward);
}

template void ModelGameStats::serialize(Quib::QuibSaveInputArchive&);
template void ModelGameStats::serialize(Quib::QuibSaveOutputArchive&);

} // namespace Game
