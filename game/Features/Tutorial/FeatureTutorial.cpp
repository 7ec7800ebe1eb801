#include "game/Features/Tutorial/FeatureTutorial.h"

#include "game/Features/Tutorial/Systems/TutorialSystem.h"

namespace Game::Features::Tutorial {

FeatureTutorial::FeatureTutorial() {
    AddSystem<Game::Features::Tutorial::Systems::TutorialSystem>();
}

} // namespace Game::Features::Tutorial
