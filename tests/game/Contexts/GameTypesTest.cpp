/*
 * Pins the list of reflected game types that derive from the feature base, and which of them is
 * built when a caller asks by base type alone. The list is filtered from the reflection data and
 * compared as a whole, then one instance is created and checked for its real type.
 */
#include "framework/Reflection/QuibReflection.h"
#include "framework/Systems/QuibFeatureBase.h"
#include "game/Features/Analytics/FeatureAnalytics.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The game's features join the game types; the first by name is what a caller asking for a feature gets.
TEST(GameTypes, TheFeaturesAreGameTypesInNameOrder) {
    std::vector<std::string> features;
    // The match is on the direct base, so a feature deriving through a class in between would not
    // be listed here.
    for (const auto& type : Quib::QuibReflection::EnumerateGameTypes())
        if (type.DirectBase == typeid(Quib::QuibFeatureBase)) features.push_back(type.FullName);
    // Vector equality checks count and order too. Order goes by full name: ScreenMain precedes
    // Screens because 'M' sorts before 's'.
    EXPECT_EQ(features, (std::vector<std::string>{
                            "Game::Features::Analytics::FeatureAnalytics",
                            "Game::Features::Battle::FeatureBattle",
                            "Game::Features::Currency::FeatureCurrency",
                            "Game::Features::Enemy::FeatureEnemy",
                            "Game::Features::GameStats::FeatureGameStats",
                            "Game::Features::Human::FeatureHuman",
                            "Game::Features::Loc::FeatureLoc",
                            "Game::Features::Path::FeaturePath",
                            "Game::Features::Projectile::FeatureProjectile",
                            "Game::Features::ScreenMain::UiScreensMainFeature",
                            "Game::Features::Screens::FeatureScreens",
                            "Game::Features::Towers::FeatureTowers",
                            "Game::Features::Tutorial::FeatureTutorial",
                            "Game::Features::Units::FeatureUnit",
                        }));
    const auto first = Quib::QuibReflection::InstantiateGameTypeWithBaseType<Quib::QuibFeatureBase>();
    // ASSERT ends the test on null, since first is dereferenced below.
    ASSERT_NE(first, nullptr);
    EXPECT_NE(dynamic_cast<Game::Features::Analytics::FeatureAnalytics*>(first.get()), nullptr);
    EXPECT_FALSE(first->Systems().empty());
}

} // namespace
