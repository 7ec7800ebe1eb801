/*
 * Reads or writes the two currency amounts as one pair, Ms before Mh in both directions.
 */
#include "game/Models/ModelCurrency.h"

#include "saves/QuibArchive.h"

namespace Game {

template <class Archive> void ModelCurrency::serialize(Archive& ar) {
    ar(Ms, Mh);
}

template void ModelCurrency::serialize(Quib::QuibSaveInputArchive&);
template void ModelCurrency::serialize(Quib::QuibSaveOutputArchive&);

} // namespace Game
