#include "game/Features/Loc/FeatureLoc.h"

#include "game/Features/Loc/Systems/LocSystem.h"

namespace Game::Features::Loc {

FeatureLoc::FeatureLoc() {
    AddSystem<Game::Features::Loc::Systems::LocSystem>();
}

} // namespace Game::Features::Loc
