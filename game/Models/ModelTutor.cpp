/*
 * Reads or writes the tutorial state, the completion flag first and then the current step, in both
 * directions.
 */
#include "game/Models/ModelTutor.h"

#include "saves/QuibArchive.h"

namespace Game {

template <class Archive> void ModelTutor::serialize(Archive& ar) {
    Quib::QuibArchive::Bool(ar, IsCompleted);
    ar(CurrStep);
}

template void ModelTutor::serialize(Quib::QuibSaveInputArchive&);
template void ModelTutor::serialize(Quib::QuibSaveOutputArchive&);

} // namespace Game
