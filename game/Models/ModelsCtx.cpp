/*
 * Loads, saves and completes the root model, handing the nested records on to their own functions.
 */
#include "game/Models/ModelsCtx.h"

#include "saves/QuibArchive.h"

namespace Game {

void ModelsCtx::FixNulls() {
    if (!Game) Game = std::make_unique<ModelGame>();
    // Also runs for a loaded Game, whose parts may be missing; the line above makes the pointer
    // valid.
    Game->FixNulls();
    if (!Stats) Stats = std::make_unique<ModelGameStats>();
}

template <class Archive> void ModelsCtx::serialize(Archive& ar) {
    Quib::QuibArchive::Str(ar, GameVer);
    Quib::QuibArchive::Enum(ar, BalanceVer);
    Quib::QuibArchive::Ptr(ar, Game);
    Quib::QuibArchive::Ptr(ar, Stats);
}

template void ModelsCtx::serialize(Quib::QuibSaveInputArchive&);
template void ModelsCtx::serialize(Quib::QuibSaveOutputArchive&);

} // namespace Game
