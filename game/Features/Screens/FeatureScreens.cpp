/*
 * Builds a feature out of a single system, the one that supplies the screen machinery with the
 * game's UI context.
 */
#include "game/Features/Screens/FeatureScreens.h"

#include "framework/Reflection/QuibGameTypes.h"
#include "game/Features/Screens/Systems/ScreensSystem.h"

namespace Game::Features::Screens {

FeatureScreens::FeatureScreens() {
    AddSystem<Game::Features::Screens::Systems::ScreensSystem>();
}

} // namespace Game::Features::Screens

QUIB_GAME_TYPE(Game::Features::Screens::FeatureScreens, Quib::QuibFeatureBase)
