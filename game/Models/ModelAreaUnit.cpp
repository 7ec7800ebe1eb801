/*
 * Reads or writes one unit's state, with the unlocked flag going through the archive helper before
 * the level.
 */
#include "game/Models/ModelAreaUnit.h"

#include "saves/QuibArchive.h"

namespace Game {

template <class Archive> void ModelAreaUnit::serialize(Archive& ar) {
    Quib::QuibArchive::Bool(ar, IsUnlocked);
    ar(Lvl);
}

template void ModelAreaUnit::serialize(Quib::QuibSaveInputArchive&);
template void ModelAreaUnit::serialize(Quib::QuibSaveOutputArchive&);

} // namespace Game
