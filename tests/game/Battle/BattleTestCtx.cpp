/*
 * Assembles the systems a battle test runs into one feature group, in a fixed order that ends with
 * the signal recorder. Small local feature classes add the systems, and the constructor lists
 * them, with a shorter tower set when the rest is not wanted. The recorder is owned by its
 * feature, while the context keeps a plain pointer to it.
 */
#include "tests/game/Battle/BattleTestCtx.h"

#include "game/Features/Battle/Systems/BattleSystem.h"
#include "game/Features/Enemy/Systems/EnemyBrainSystem.h"
#include "game/Features/Human/Systems/HumanEndGameSystem.h"
#include "game/Features/Loc/Systems/LocSystem.h"
#include "game/Features/Path/Systems/PathCacheRemoveSystem.h"
#include "game/Features/Path/Systems/PathCreateSystem.h"
#include "game/Features/Path/Systems/PathRemoveSystem.h"
#include "game/Features/Projectile/Systems/BulletsSystem.h"
#include "game/Features/Towers/Systems/TowerEffectsSystem.h"
#include "game/Features/Towers/Systems/TowerFabSpawnCacheUnits.h"
#include "game/Features/Towers/Systems/TowerFabSystem.h"
#include "game/Features/Towers/Systems/TowerLevelSystem.h"
#include "game/Features/Towers/Systems/TowerTurretSystem.h"
#include "game/Features/Towers/Systems/WorldTowerSystem.h"
#include "game/Features/Units/Systems/UnitResolveCombatSystem.h"
#include "game/Features/Units/Systems/UnitsPathSystem.h"
#include "tests/game/Battle/SignalRecorder.h"

namespace Game::Testing {

namespace {

template <class... S> class Feature final : public Quib::QuibFeatureBase {
public:
    // The fold over the comma runs left to right, so systems are added in the order of the
    // template arguments.
    Feature() { (AddSystem<S>(), ...); }
};

// Separate from Feature because the combat system needs a constructor argument, the cap on
// garrison rounds.
class UnitFeature final : public Quib::QuibFeatureBase {
public:
    explicit UnitFeature(int maxGarrisonRounds) {
        AddSystem<Features::Units::Systems::UnitsPathSystem>();
        AddSystem<Features::Units::Systems::UnitResolveCombatSystem>(maxGarrisonRounds);
    }
};

class RecorderFeature final : public Quib::QuibFeatureBase {
public:
    // The base class is built before the members, so AddSystem can already be called here; the
    // reference lasts as long as the feature owns the system.
    RecorderFeature() : Recorder(AddSystem<SignalRecorder>()) {}
    SignalRecorder& Recorder;
};

} // namespace

BattleTestCtx::BattleTestCtx(int maxGarrisonRounds, bool withRest) {
    using namespace Game::Features;
    FeatureList features;
    features.push_back(std::make_unique<Feature<Battle::Systems::BattleSystem>>());
    features.push_back(
        std::make_unique<Feature<Path::Systems::PathCreateSystem, Path::Systems::PathRemoveSystem,
                                 Path::Systems::PathCacheRemoveSystem>>());
    features.push_back(std::make_unique<Feature<Human::Systems::HumanEndGameSystem>>());
    features.push_back(std::make_unique<UnitFeature>(maxGarrisonRounds));
    if (withRest) {
        using namespace Towers::Systems;
        features.push_back(
            std::make_unique<Feature<TowerFabSystem, WorldTowerSystem, TowerLevelSystem, TowerTurretSystem,
                                     TowerFabSpawnCacheUnits, TowerEffectsSystem>>());
        features.push_back(std::make_unique<Feature<Enemy::Systems::EnemyBrainSystem>>());
        features.push_back(std::make_unique<Feature<Projectile::Systems::BulletsSystem>>());
    } else {
        using namespace Towers::Systems;
        // Same relative order as above, without the tower views, turrets and effects.
        features.push_back(
            std::make_unique<Feature<TowerFabSystem, TowerLevelSystem, TowerFabSpawnCacheUnits>>());
    }
    features.push_back(std::make_unique<Feature<Loc::Systems::LocSystem>>());
    auto recorder = std::make_unique<RecorderFeature>();
    // Must be read before the move below, which leaves the local pointer null; the feature itself
    // stays at its heap address, so the stored pointer remains valid.
    _recorder = &recorder->Recorder;
    features.push_back(std::move(recorder));
    _groups.emplace_back(0, std::move(features));
}

} // namespace Game::Testing
