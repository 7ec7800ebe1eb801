/*
 * Builds the unit feature by adding the path system and then the combat system, and registers the
 * feature with the game's type reflection.
 */
#include "game/Features/Units/FeatureUnit.h"

#include "framework/Reflection/QuibGameTypes.h"
#include "game/Features/Units/Systems/UnitResolveCombatSystem.h"
#include "game/Features/Units/Systems/UnitsPathSystem.h"

namespace Game::Features::Units {

FeatureUnit::FeatureUnit() {
    AddSystem<Game::Features::Units::Systems::UnitsPathSystem>();
    AddSystem<Game::Features::Units::Systems::UnitResolveCombatSystem>();
}

} // namespace Game::Features::Units

QUIB_GAME_TYPE(Game::Features::Units::FeatureUnit, Quib::QuibFeatureBase)
