/*
 * Builds the feature by adding LocSystem in the constructor, and registers the class together with
 * its base, QuibFeatureBase.
 */
#include "game/Features/Loc/FeatureLoc.h"

#include "framework/Reflection/QuibGameTypes.h"
#include "game/Features/Loc/Systems/LocSystem.h"

namespace Game::Features::Loc {

FeatureLoc::FeatureLoc() {
    AddSystem<Game::Features::Loc::Systems::LocSystem>();
}

} // namespace Game::Features::Loc

QUIB_GAME_TYPE(Game::Features::Loc::FeatureLoc, Quib::QuibFeatureBase)
