/*
 * Passes the area progress through an archive; one function serves loading and saving, so both use
 * the same field order.
 */
#include "game/Models/ModelArea.h"

#include "saves/QuibArchive.h"

namespace Game {

template <class Archive> void ModelArea::serialize(Archive& ar) {
    ar(CurrentArea, CurrentLoc);
    Quib::QuibArchive::OptVec(ar, UnitTypeToModel);
    ar(UpgradeSpawnTimeLvl);
}

template void ModelArea::serialize(Quib::QuibSaveInputArchive&);
template void ModelArea::serialize(Quib::QuibSaveOutputArchive&);

} // namespace Game
