/*
 * Builds the features of the game once, in the constructor, and stores them as the single Main
 * group that FeaturesGroups hands to the base class. Each feature shown here adds its own systems
 * while it is being constructed, so a feature left out of this list takes its systems with it.
 */
#include "game/Contexts/QuibCtx.h"

#include "game/Contexts/EFeaturesGroupId.h"
#include "game/Features/Analytics/FeatureAnalytics.h"
#include "game/Features/Battle/FeatureBattle.h"
#include "game/Features/Currency/FeatureCurrency.h"
#include "game/Features/Enemy/FeatureEnemy.h"
#include "game/Features/GameStats/FeatureGameStats.h"
#include "game/Features/Human/FeatureHuman.h"
#include "game/Features/Loc/FeatureLoc.h"
#include "game/Features/Path/FeaturePath.h"
#include "game/Features/Projectile/FeatureProjectile.h"
#include "game/Features/ScreenMain/UiScreensMainFeature.h"
#include "game/Features/Screens/FeatureScreens.h"
#include "game/Features/Towers/FeatureTowers.h"
#include "game/Features/Tutorial/FeatureTutorial.h"
#include "game/Features/Units/FeatureUnit.h"

namespace Game {

QuibCtx::QuibCtx() {
    // Filled in this order and kept in it; Battle stands ahead of Analytics, which reads the
    // BattleStartEv that BattleSystem writes.
    FeatureList main;
    main.push_back(std::make_unique<Features::GameStats::FeatureGameStats>());
    main.push_back(std::make_unique<Features::Battle::FeatureBattle>());
    main.push_back(std::make_unique<Features::Path::FeaturePath>());
    main.push_back(std::make_unique<Features::Human::FeatureHuman>());
    main.push_back(std::make_unique<Features::Units::FeatureUnit>());
    main.push_back(std::make_unique<Features::Towers::FeatureTowers>());
    main.push_back(std::make_unique<Features::Enemy::FeatureEnemy>());
    main.push_back(std::make_unique<Features::Projectile::FeatureProjectile>());
    main.push_back(std::make_unique<Features::Analytics::FeatureAnalytics>());
    main.push_back(std::make_unique<Features::ScreenMain::UiScreensMainFeature>());
    main.push_back(std::make_unique<Features::Screens::FeatureScreens>());
    main.push_back(std::make_unique<Features::Currency::FeatureCurrency>());
    main.push_back(std::make_unique<Features::Tutorial::FeatureTutorial>());
    main.push_back(std::make_unique<Features::Loc::FeatureLoc>());
    // The list is moved, so the group owns the features from here on and main must not be used
    // afterwards. The group id is stored as a plain int, hence the cast.
    _featuresGroups.emplace_back(static_cast<int>(EFeaturesGroupId::Main), std::move(main));
}

} // namespace Game
