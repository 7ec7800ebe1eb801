/*
 * Groups the three statistics systems into one feature, adding play time first, then the
 * first-steps funnel, then the battle statistics, and names the feature with its base class to the
 * game type macro.
 */
#include "game/Features/GameStats/FeatureGameStats.h"

#include "framework/Reflection/QuibGameTypes.h"
#include "game/Features/GameStats/Systems/GameStatsFirstStepsSystem.h"
#include "game/Features/GameStats/Systems/GameStatsSystems.h"
#include "game/Features/GameStats/Systems/GameStatsTimeSystem.h"

namespace Game::Features::GameStats {

FeatureGameStats::FeatureGameStats() {
    AddSystem<Game::Features::GameStats::Systems::GameStatsTimeSystem>();
    AddSystem<Game::Features::GameStats::Systems::GameStatsFirstStepsSystem>();
    AddSystem<Game::Features::GameStats::Systems::GameStatsSystems>();
}

} // namespace Game::Features::GameStats

QUIB_GAME_TYPE(Game::Features::GameStats::FeatureGameStats, Quib::QuibFeatureBase)
