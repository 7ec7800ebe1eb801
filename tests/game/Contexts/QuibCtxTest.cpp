/*
 * Checks the game's system context from three sides: which features and systems it lists, the run
 * order worked out from the fields the systems declare, and its wiking into a full game context.
 * The first two need just a bare QuibCtx, whose systems are flattened into one list. The third
 * uses a fixture with loaded data, scene, world, UI and models; its tests hand over a QuibCtx,
 * initialise the UI and then the systems, request a feature group and run frames.
 */
#include "game/Contexts/QuibCtx.h"

#include "engine/Scene/Scene.h"
#include "framework/Common/Error.h"
#include "framework/Common/TypeNames.h"
#include "framework/Injection/FieldVisitor.h"
#include "framework/Ordering/QuibOrderer.h"
#include "game/Configs/Loading/DataLoader.h"
#include "game/Contexts/EFeaturesGroupId.h"
#include "game/Contexts/GameCtx.h"
#include "game/Models/ModelsCtx.h"
#include "game/UI/UiCtx.h"
#include "game/World/WorldCtx.h"

#include <gtest/gtest.h>
#include <string>
#include <typeindex>
#include <vector>

namespace Game {
namespace {

// Flattens the first group, feature by feature, keeping the listed order. The pointers are
// borrowed from the features, so ctx must outlive the result. Without a group, at(0) throws.
std::vector<Quib::IQuibSystem*> ListedSystems(QuibCtx& ctx) {
    std::vector<Quib::IQuibSystem*> out;
    for (const auto& feature : ctx.FeaturesGroups().at(0).second)
        for (const auto& system : feature->Systems())
            out.push_back(system.get());
    return out;
}

// Short names keep the expected lists free of namespaces and make a mismatch readable.
std::vector<std::string> Names(const std::vector<std::type_index>& types) {
    std::vector<std::string> out;
    for (const auto& t : types)
        out.push_back(Quib::ShortNameOf(t));
    return out;
}

// Adding, removing or moving a system changes this test, even when the run order stays the same.
TEST(QuibCtx, HasOneGroupMainWithFourteenFeaturesAndThirtyOneSystems) {
    QuibCtx ctx;
    auto& groups = ctx.FeaturesGroups();
    // Stops here on a wrong count, because groups[0] is read next.
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].first, static_cast<int>(EFeaturesGroupId::Main));
    // The line above ties the id to the enum; this one also fixes its number, so renumbering Main
    // fails.
    EXPECT_EQ(groups[0].first, 0);
    ASSERT_EQ(groups[0].second.size(), 14u);

    std::vector<std::type_index> listed;
    for (auto* s : ListedSystems(ctx)) {
        // typeid on the dereferenced object gives the concrete system type. On the pointer s it
        // would give the same pointer type for all of them.
        const auto& system = *s;
        listed.emplace_back(typeid(system));
    }
    // This is the listing order, not the run order: LocSystem stands last here but runs first.
    const std::vector<std::string> arrayOrder{"GameStatsTimeSystem",
                                              "GameStatsFirstStepsSystem",
                                              "GameStatsSystems",
                                              "BattleSystem",
                                              "PathCreateSystem",
                                              "PathRemoveSystem",
                                              "PathCacheRemoveSystem",
                                              "HumanPathCreateSystem",
                                              "HumanPathRemoveSystem",
                                              "HumanEndGameSystem",
                                              "UnitsPathSystem",
                                              "UnitResolveCombatSystem",
                                              "TowerFabSystem",
                                              "WorldTowerSystem",
                                              "TowerLevelSystem",
                                              "TowerTurretSystem",
                                              "TowerFabSpawnCacheUnits",
                                              "TowerEffectsSystem",
                                              "EnemyBrainSystem",
                                              "BulletsSystem",
                                              "AnalyticSystem",
                                              "AnalyticsTimeSystem",
                                              "UiScreensMainSystem",
                                              "EndGameSystem",
                                              "UpgradeScreenSystem",
                                              "UiGameplaySystem",
                                              "UiHeaderSystem",
                                              "ScreensSystem",
                                              "CurrencyRewardTowerSystem",
                                              "TutorialSystem",
                                              "LocSystem"};
    EXPECT_EQ(Names(listed), arrayOrder);
}

// The declared signal fields alone make the framework's orderer give the game's run order.
TEST(QuibCtx, DeclaredFieldsGiveTheGameRunOrder) {
    // No Init is called, so the order is found without any game context, configs or models.
    QuibCtx ctx;
    // Holds a description for each listed type; the orderer gets it together with the list.
    Quib::QuibSystemCatalog catalog;
    std::vector<std::type_index> listed;
    for (auto* s : ListedSystems(ctx)) {
        Quib::QuibSystemDesc desc;
        // The visitor writes into desc.Fields, so Fields must be called before desc is moved into
        // the catalog.
        Quib::FieldVisitor visitor(nullptr, &desc.Fields);
        s->Fields(visitor);
        const auto& system = *s;
        listed.emplace_back(typeid(system));
        catalog.emplace(typeid(system), std::move(desc));
    }
    const auto order = Quib::QuibOrderer::Order(listed, catalog, true);
    // The result differs clearly from the listing: BulletsSystem is twentieth there and fourth
    // here, while TutorialSystem ends up last. Changing a system's declared fields can move
    // entries in this list.
    const std::vector<std::string> expected{"LocSystem",
                                            "GameStatsTimeSystem",
                                            "PathCacheRemoveSystem",
                                            "BulletsSystem",
                                            "UnitsPathSystem",
                                            "UnitResolveCombatSystem",
                                            "HumanPathCreateSystem",
                                            "HumanPathRemoveSystem",
                                            "TowerFabSpawnCacheUnits",
                                            "BattleSystem",
                                            "TowerFabSystem",
                                            "TowerLevelSystem",
                                            "PathRemoveSystem",
                                            "EnemyBrainSystem",
                                            "PathCreateSystem",
                                            "EndGameSystem",
                                            "UpgradeScreenSystem",
                                            "GameStatsFirstStepsSystem",
                                            "CurrencyRewardTowerSystem",
                                            "GameStatsSystems",
                                            "HumanEndGameSystem",
                                            "WorldTowerSystem",
                                            "TowerTurretSystem",
                                            "TowerEffectsSystem",
                                            "AnalyticSystem",
                                            "AnalyticsTimeSystem",
                                            "UiScreensMainSystem",
                                            "ScreensSystem",
                                            "UiGameplaySystem",
                                            "UiHeaderSystem",
                                            "TutorialSystem"};
    EXPECT_EQ(Names(order), expected);
}

// GoogleTest builds a new fixture for each test, so a QuibCtx set by one test is not there in the
// next.
class GameCtxFixture : public testing::Test {
protected:
    // Loads the configs from the loader's default root, so these tests depend on that data being
    // found.
    GameCtxFixture() : _data(DataLoader(DataLoader::DefaultRoot()).Load()) {
        // Passes raw pointers to the fixture's own members, which is why those are declared before
        // _ctx.
        _ctx.SetScene(_data.Configs.get(), nullptr, &_ui, &_world);
        auto models = std::make_unique<ModelsCtx>();
        // Runs before the models are handed over; after the move the local pointer is empty.
        models->FixNulls();
        _ctx.SetModels(std::move(models));
        _ctx.SetIsNewGame(true);
    }

    // Members are destroyed in reverse order, so the configs outlive _ctx, which was given a raw
    // pointer to them.
    GameData _data;
    // The location system spawns into the world at the first run.
    Engine::Scene _scene;
    // Members are initialised in declaration order. The world and the UI take _scene, so it has to
    // come before both.
    World::WorldCtx _world{_scene};
    // Held by reference, so the fixture itself does not destroy the UI.
    UI::UiCtx& _ui = UI::UiCtx::Create(_scene);
    GameCtx _ctx;
};

TEST_F(GameCtxFixture, PoolsAreThoseOfTheEcsContextAndNotThereBefore) {
    // Both accessors throw until SetQuib has run, so these checks must come before it.
    EXPECT_THROW(_ctx.QuibPools(), Quib::Error);
    EXPECT_THROW(_ctx.Quib(), Quib::Error);
    _ctx.SetQuib(std::make_unique<QuibCtx>());
    // Addresses are compared, which proves it is the same pool object and not an equal copy.
    EXPECT_EQ(&_ctx.QuibPools(), &_ctx.Quib().Pools());
    // The UI and the world see the context through different interfaces, and both must reach the
    // same pools.
    const ICtxForUi& ui = _ctx;
    const ICtxForWorld& world = _ctx;
    EXPECT_EQ(&ui.QuibPools(), &world.QuibPools());
    EXPECT_EQ(&ui.Configs(), _data.Configs.get());
}

// Every field of every system finds its source, and a frame of empty systems runs.
TEST_F(GameCtxFixture, InitInjectsEverySystemAndRuns) {
    _ctx.SetQuib(std::make_unique<QuibCtx>());
    // Ownership has moved into _ctx, so the systems are reached through it from here on.
    auto& quib = _ctx.Quib();
    _ui.Init(_ctx);
    // The one game context fills both parameters.
    quib.Init(_ctx, _ctx);
    // The switch is put off until the next Run, so the request has to come before the first frame.
    quib.RequestFeaturesGroupSwitchOnNextRun(static_cast<int>(EFeaturesGroupId::Main));
    quib.Run();
    // The first Run carries out the requested switch; the second is a frame with the group already
    // active.
    quib.Run();
    EXPECT_EQ(quib.ActiveFeaturesGroupId(), 0);
    // A lower bound, so adding a service does not break the test.
    EXPECT_GE(quib.Services().Count(), 8u);
}

} // namespace
} // namespace Game
