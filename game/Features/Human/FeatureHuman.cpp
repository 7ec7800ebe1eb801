/*
 * Registers the systems that handle the player's path drags, path cuts and the end of a battle,
 * and makes the feature known to the framework's type registry.
 */
#include "game/Features/Human/FeatureHuman.h"

#include "framework/Reflection/QuibGameTypes.h"
#include "game/Features/Human/Systems/HumanEndGameSystem.h"
#include "game/Features/Human/Systems/HumanPathCreateSystem.h"
#include "game/Features/Human/Systems/HumanPathRemoveSystem.h"

namespace Game::Features::Human {

FeatureHuman::FeatureHuman() {
    AddSystem<Game::Features::Human::Systems::HumanPathCreateSystem>();
    // Reads the drag signals that HumanPathCreateSystem writes, to keep a drag from counting as a
    // swipe.
    AddSystem<Game::Features::Human::Systems::HumanPathRemoveSystem>();
    AddSystem<Game::Features::Human::Systems::HumanEndGameSystem>();
}

} // namespace Game::Features::Human

QUIB_GAME_TYPE(Game::Features::Human::FeatureHuman, Quib::QuibFeatureBase)
