/*
 * Assembles the analytics feature from two independent systems, one forwarding the signals of a
 * frame and one counting minutes of play, and names the feature to the framework's reflection.
 */
#include "game/Features/Analytics/FeatureAnalytics.h"

#include "framework/Reflection/QuibGameTypes.h"
#include "game/Features/Analytics/Systems/AnalyticSystem.h"
#include "game/Features/Analytics/Systems/AnalyticsTimeSystem.h"

namespace Game::Features::Analytics {

FeatureAnalytics::FeatureAnalytics() {
    AddSystem<Game::Features::Analytics::Systems::AnalyticSystem>();
    AddSystem<Game::Features::Analytics::Systems::AnalyticsTimeSystem>();
}

} // namespace Game::Features::Analytics

QUIB_GAME_TYPE(Game::Features::Analytics::FeatureAnalytics, Quib::QuibFeatureBase)
