/*
 * Registers the path feature's systems in its constructor: PathCreateSystem answers path requests,
 * PathRemoveSystem retires paths and may request replacements, and PathCacheRemoveSystem destroys
 * retired paths once their units are gone.
 */
#include "game/Features/Path/FeaturePath.h"

#include "framework/Reflection/QuibGameTypes.h"
#include "game/Features/Path/Systems/PathCacheRemoveSystem.h"
#include "game/Features/Path/Systems/PathCreateSystem.h"
#include "game/Features/Path/Systems/PathRemoveSystem.h"

namespace Game::Features::Path {

FeaturePath::FeaturePath() {
    AddSystem<Game::Features::Path::Systems::PathCreateSystem>();
    AddSystem<Game::Features::Path::Systems::PathRemoveSystem>();
    AddSystem<Game::Features::Path::Systems::PathCacheRemoveSystem>();
}

} // namespace Game::Features::Path

QUIB_GAME_TYPE(Game::Features::Path::FeaturePath, Quib::QuibFeatureBase)
