/*
 * Builds the tutorial feature by adding its one system, and names the feature to the game type
 * macro.
 */
#include "game/Features/Tutorial/FeatureTutorial.h"

#include "framework/Reflection/QuibGameTypes.h"
#include "game/Features/Tutorial/Systems/TutorialSystem.h"

namespace Game::Features::Tutorial {

FeatureTutorial::FeatureTutorial() {
    AddSystem<Game::Features::Tutorial::Systems::TutorialSystem>();
}

} // namespace Game::Features::Tutorial

QUIB_GAME_TYPE(Game::Features::Tutorial::FeatureTutorial, Quib::QuibFeatureBase)
