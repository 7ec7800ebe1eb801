/*
 * Loads, saves and completes the group of sub-records held by ModelGame.
 */
#include "game/Models/ModelGame.h"

#include "saves/QuibArchive.h"

namespace Game {

// Records that exist are kept as they are, so a second call changes nothing.
void ModelGame::FixNulls() {
    if (!Area) Area = std::make_unique<ModelArea>();
    if (!Currency) Currency = std::make_unique<ModelCurrency>();
    if (!Tutor) Tutor = std::make_unique<ModelTutor>();
}

template <class Archive> void ModelGame::serialize(Archive& ar) {
    Quib::QuibArchive::Ptr(ar, Area);
    Quib::QuibArchive::Ptr(ar, Currency);
    Quib::QuibArchive::Ptr(ar, Tutor);
}

template void ModelGame::serialize(Quib::QuibSaveInputArchive&);
template void ModelGame::serialize(Quib::QuibSaveOutputArchive&);

} // namespace Game
