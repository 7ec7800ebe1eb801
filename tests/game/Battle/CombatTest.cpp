#include "engine/Random.h"
#include "engine/RandomStream.h"
#include "game/Features/Towers/Events/TowerUnitsCountChangedEv.h"
#include "game/Features/Units/Systems/UnitResolveCombatSystem.h"
#include "game/Features/Upgrades/Services/UnitsService.h"
#include "game/World/WorldUnit.h"
#include "tests/game/Battle/BattleFixture.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

using Features::Units::Systems::UnitResolveCombatSystem;

using Draw = std::function<bool(float)>;

Draw Below(float v) {
    return [v](float r) { return r < v; };
}
Draw Above(float v) {
    return [v](float r) { return r > v; };
}
Draw Any() {
    return [](float) { return true; };
}

// Player tower 1, enemy tower 2 and neutral tower 3; one two-way path 1-2 (drawn by 1, answered by 2).
// Units are put on it by hand and production is off, so only movement and combat act.
struct Fight : BattleFixture {
    explicit Fight(int enemyGarrison = 5, int neutralGarrison = 0, int maxRounds = 1000,
                   std::function<void(ConfigsCtx&, ConfigLoc&)> tune = {})
        : BattleFixture(Make(enemyGarrison, neutralGarrison, maxRounds, std::move(tune))) {
        StartBattle();
        Frame();
        RequestPath(1, 2);
        RequestPath(2, 1);
        Frame();
        Write<Features::Battle::Commands::BattleEndCmd>();
        Frame();
        path = LivePath(1, 2);
    }
    static Options Make(int enemyGarrison, int neutralGarrison, int maxRounds,
                        std::function<void(ConfigsCtx&, ConfigLoc&)> tune) {
        Options o;
        o.Towers = {
            {1, 0.f, 0.f, 1, 5}, {2, 10.f, 0.f, 2, enemyGarrison}, {3, 0.f, 10.f, 0, neutralGarrison}};
        o.MaxGarrisonRounds = maxRounds;
        o.Tune = std::move(tune);
        return o;
    }
    // A unit of `owner` standing on the start point of tower 1 or 2, arriving there this frame.
    Quib::QuibEnt Arriving(int owner, int towerId, EUnitType type, int kills = 0) {
        const bool toTwo = towerId == 2;
        const Quib::QuibEnt u = AddUnit(path, toTwo, owner, type, kills);
        SetUnitPosition(u, toTwo ? Engine::Vec2{10.f, -0.6f} : Engine::Vec2{0.f, -0.6f});
        return u;
    }
    // A player's head (A to B) and an enemy's head (B to A) face to face in the middle of the path.
    std::pair<Quib::QuibEnt, Quib::QuibEnt> Heads(EUnitType playerType, EUnitType enemyType,
                                                  int playerKills = 0, int enemyKills = 0) {
        const Quib::QuibEnt a = AddUnit(path, true, 1, playerType, playerKills);
        const Quib::QuibEnt b = AddUnit(path, false, 2, enemyType, enemyKills);
        for (Quib::QuibEnt u : {a, b}) {
            UnitOf(u).MoveSpeed = 0.f;
            SetUnitPosition(u, {5.f, 0.f});
        }
        return {a, b};
    }
    // Enemy Easy units as strong as the player's, so each side of a fight has a chance of 0.5.
    void EvenEasy() {
        const int playerStrength = Quib().Services().Get<UnitsService>().GetDamage(EUnitType::Easy);
        ASSERT_GT(playerStrength, 0);
        Configs().Areas.All[0].Locs[std::size_t(LocIndex())].EnemyUnityTypeToDamage[0] = playerStrength;
    }
    bool Alive(Quib::QuibEnt u) { return Quib().Ecs().IsEntAlive(u); }
    Quib::QuibEnt path;
};

TEST(CombatChances, SurvivalChanceTable) {
    Fight f;
    auto& combat = f.Quib().System<UnitResolveCombatSystem>();
    struct Case {
        int S1, S2;
        float Chance;
    };
    for (const Case& c : {Case{0, 0, 0.5f}, Case{3, 1, 0.75f}, Case{1, 3, 0.25f}, Case{0, 5, 0.01f},
                          Case{5, 0, 0.99f}, Case{-3, 0, 0.5f}, Case{-3, 2, 0.01f}})
        EXPECT_FLOAT_EQ(combat.CalculateSurvivalChance(c.S1, c.S2), c.Chance) << c.S1 << " vs " << c.S2;
}

TEST(CombatChances, SureWinTable) {
    using E = EUnitType;
    struct Case {
        E Attacker, Defender;
        int Kills;
        bool IsSure;
    };
    for (const Case& c :
         {Case{E::Hard, E::Easy, 0, true}, Case{E::Hard, E::Easy, 1, true}, Case{E::Hard, E::Easy, 2, false},
          Case{E::Hard, E::Middle, 0, true}, Case{E::Hard, E::Middle, 1, false},
          Case{E::Middle, E::Easy, 0, true}, Case{E::Middle, E::Easy, 1, false},
          Case{E::Hard, E::Hard, 0, false}, Case{E::Easy, E::Hard, 0, false}})
        EXPECT_EQ(UnitResolveCombatSystem::GetGuaranteedKills(c.Attacker, c.Defender, c.Kills), c.IsSure);
    EXPECT_EQ(UnitResolveCombatSystem::GetGuaranteedKills(E::Hard), 2);
    EXPECT_EQ(UnitResolveCombatSystem::GetGuaranteedKills(E::Middle), 1);
    EXPECT_EQ(UnitResolveCombatSystem::GetGuaranteedKills(E::Easy), 0);
}

TEST(CombatDuel, SureWinTakesNoDrawAndCountsAKill) {
    Fight f;
    auto [player, enemy] = f.Heads(EUnitType::Hard, EUnitType::Easy, 1, 0);
    Engine::Random::Seed(7);
    f.Frame();
    EXPECT_FALSE(f.Alive(enemy));
    ASSERT_TRUE(f.Alive(player));
    EXPECT_EQ(f.UnitOf(player).Kills, 2);
    EXPECT_TRUE(f.Last().Duels.empty());
    EXPECT_FLOAT_EQ(Engine::Random::Value(), Engine::RandomStream(7).Value()) << "no draw was taken";
}

TEST(CombatDuel, SameOwnerHeadsIgnoreEachOther) {
    Fight f;
    auto [player, enemy] = f.Heads(EUnitType::Easy, EUnitType::Easy);
    f.UnitOf(enemy).PlayerId = 1;
    f.Frame();
    EXPECT_TRUE(f.Alive(player));
    EXPECT_TRUE(f.Alive(enemy));
}

struct DuelCase {
    const char* Name;
    bool PlayerDraw; // true: the draw is below the side's chance, so it survives the draw
    bool EnemyDraw;
    bool PlayerLives;
    bool EnemyLives;
};

class CombatDuel : public testing::TestWithParam<DuelCase> {};

TEST_P(CombatDuel, ScriptedDraws) {
    const auto& c = GetParam();
    Fight f;
    f.EvenEasy();
    auto [player, enemy] = f.Heads(EUnitType::Easy, EUnitType::Easy);
    Engine::Random::Seed(SeedForDraws(
        {c.PlayerDraw ? Below(0.5f) : Above(0.5f), c.EnemyDraw ? Below(0.5f) : Above(0.5f), Any()}));
    f.Frame();
    EXPECT_EQ(f.Alive(player), c.PlayerLives);
    EXPECT_EQ(f.Alive(enemy), c.EnemyLives);
    ASSERT_EQ(f.Last().Duels.size(), 1u);
    EXPECT_EQ(f.Last().Duels[0].IsSurvivedA, c.PlayerLives);
    EXPECT_EQ(f.Last().Duels[0].IsSurvivedB, c.EnemyLives);
    if (c.PlayerLives) {
        EXPECT_EQ(f.UnitOf(player).Kills, 1);
    }
    EXPECT_TRUE(f.PathOf(f.path).UnitsAtoB->empty() == !c.PlayerLives);
}

INSTANTIATE_TEST_SUITE_P(Draws, CombatDuel,
                         testing::Values(DuelCase{"PlayerWins", true, false, true, false},
                                         DuelCase{"EnemyWins", false, true, false, true},
                                         DuelCase{"BothSurviveSoBothDie", true, true, false, false},
                                         DuelCase{"BothFail", false, false, false, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(CombatTower, HardUnitTakesATowerOfTwoWithoutADraw) {
    Fight f(2);
    const Quib::QuibEnt u = f.Arriving(1, 2, EUnitType::Hard);
    Engine::Random::Seed(11);
    f.Frame();
    EXPECT_FALSE(f.Alive(u));
    EXPECT_EQ(f.TowerOf(2).PlayerId, 1);
    EXPECT_EQ(f.TowerOf(2).UnitsCount, 1);
    EXPECT_EQ(f.Last().Poofs.size(), 2u);
    ASSERT_EQ(f.Last().OwnerChanged.size(), 1u);
    EXPECT_EQ(f.Last().OwnerChanged[0].FromPlayerId, 1);
    EXPECT_EQ(f.Last().OwnerChanged[0].ToPlayerId, 2);
    EXPECT_EQ(f.Last().PathFromTowerRemove.size(), 1u);
    EXPECT_FLOAT_EQ(Engine::Random::Value(), Engine::RandomStream(11).Value()) << "no draw was taken";
}

TEST(CombatTower, NeutralEmptyTowerFallsAtOnce) {
    Fight f(5, 0);
    f.TowerOf(1).UnitsCount = 15; // level 1: room for a second path
    f.Write<Features::Towers::Events::TowerUnitsCountChangedEv>().Set(f.Tower(1));
    f.RequestPath(1, 3);
    f.Write<Features::Battle::Commands::BattleStartCmd>();
    f.Frame();
    const Quib::QuibEnt toNeutral = f.LivePath(1, 3);
    ASSERT_NE(toNeutral, Quib::QuibEnt{});
    const Quib::QuibEnt u = f.AddUnit(toNeutral, true, 1, EUnitType::Easy);
    f.SetUnitPosition(u, {0.f, 9.4f});
    f.Frame();
    EXPECT_EQ(f.TowerOf(3).PlayerId, 1);
    EXPECT_EQ(f.TowerOf(3).UnitsCount, 1);
    ASSERT_EQ(f.Last().OwnerChanged.size(), 1u);
    EXPECT_EQ(f.Last().OwnerChanged[0].ToPlayerId, 0);
    EXPECT_TRUE(f.Last().PathFromTowerRemove.empty());
    EXPECT_TRUE(f.Last().TowerFights.empty());
    EXPECT_TRUE(f.Last().Poofs.empty());
}

struct GarrisonCase {
    const char* Name;
    std::vector<bool> Draws; // unit, garrison, unit, garrison...: true survives the draw
    int Garrison;            // after the fight
    int Owner;
    bool IsPoof;
    bool IsDeathClip; // the unit fell to the garrison without a kill
};

class CombatGarrison : public testing::TestWithParam<GarrisonCase> {};

TEST_P(CombatGarrison, Rounds) {
    const auto& c = GetParam();
    Fight f(1);
    f.EvenEasy();
    const Quib::QuibEnt u = f.Arriving(1, 2, EUnitType::Easy);
    const auto view = f.UnitOf(u).View;
    std::vector<std::function<bool(float)>> draws;
    for (bool survives : c.Draws)
        draws.push_back(survives ? Below(0.5f) : Above(0.5f));
    Engine::Random::Seed(SeedForDraws(draws));
    f.Frame();
    EXPECT_FALSE(f.Alive(u));
    const auto* dying = view.Get(f.Scene());
    EXPECT_EQ(dying != nullptr && dying->IsDying(), c.IsDeathClip);
    EXPECT_EQ(f.TowerOf(2).UnitsCount, c.Garrison);
    EXPECT_EQ(f.TowerOf(2).PlayerId, c.Owner);
    EXPECT_EQ(f.Last().Poofs.empty(), !c.IsPoof);
    ASSERT_EQ(f.Last().TowerFights.size(), 1u);
    EXPECT_EQ(f.Last().TowerFights[0].TowerPlayerId, c.Owner);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, CombatGarrison,
    testing::Values(GarrisonCase{"UnitWinsAndTakes", {true, false}, 1, 1, true, false},
                    GarrisonCase{"GarrisonWins", {false, true}, 1, 2, false, true},
                    GarrisonCase{"BothFallNoCapture", {false, false}, 0, 2, false, false},
                    GarrisonCase{"BothLiveSoAgain", {true, true, false, true}, 1, 2, false, true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(CombatGarrisonEdge, EmptiedGarrisonFallsToTheNextArrivalWithoutADraw) {
    Fight f(0);
    const Quib::QuibEnt u = f.Arriving(1, 2, EUnitType::Easy);
    Engine::Random::Seed(3);
    f.Frame();
    EXPECT_FALSE(f.Alive(u));
    EXPECT_EQ(f.TowerOf(2).PlayerId, 1);
    EXPECT_FLOAT_EQ(Engine::Random::Value(), Engine::RandomStream(3).Value());
}

TEST(CombatGarrisonEdge, EndlessStandOffEndsAsADoubleDeath) {
    // Chances of 0.99 on both sides and draws below them: every round both survive.
    Fight f(4, 0, 3, [](ConfigsCtx& c, ConfigLoc&) { c.Battle.UnitSurvivalChanceSub = -1.f; });
    const Quib::QuibEnt u = f.Arriving(1, 2, EUnitType::Easy);
    Engine::Random::Seed(SeedForDraws(std::vector<std::function<bool(float)>>(6, Below(0.99f))));
    f.Frame();
    EXPECT_FALSE(f.Alive(u));
    EXPECT_EQ(f.TowerOf(2).UnitsCount, 3);
    EXPECT_EQ(f.TowerOf(2).PlayerId, 2);
}

TEST(CombatOwnTower, ReinforcementAddsTheTypeValueUpToTheCap) {
    Fight f;
    const int start = f.TowerOf(1).UnitsCount;
    f.Arriving(1, 1, EUnitType::Hard);
    f.Frame();
    EXPECT_EQ(f.TowerOf(1).UnitsCount, start + 3);

    const int cap = f.Configs().Battle.MaxUnitsCount();
    f.Configs().Battle.TowerLvlToMaxUnitsCount[2] = cap; // never full below the cap
    f.TowerOf(1).UnitsCount = cap - 1;
    f.Arriving(1, 1, EUnitType::Hard);
    f.Frame();
    EXPECT_EQ(f.TowerOf(1).UnitsCount, cap);
}

TEST(CombatOwnTower, FullTowerSendsArrivalsOnKeepingTheirKills) {
    Fight f;
    const int full = f.Configs().Battle.TowerLvlToMaxUnitsCount[2];
    f.TowerOf(2).UnitsCount = full;
    ASSERT_EQ(f.TowerOf(2).PathsCount, 1); // its answer on the path
    f.Write<Features::Battle::Commands::BattleStartCmd>();
    f.Frame();
    f.Arriving(2, 2, EUnitType::Middle, 3);
    const std::size_t before = f.PathOf(f.path).UnitsBtoA->size();
    f.Frame();
    EXPECT_EQ(f.TowerOf(2).UnitsCount, full);
    EXPECT_TRUE(f.FabOf(2).UnitsCache.empty());
    ASSERT_EQ(f.PathOf(f.path).UnitsBtoA->size(), before + 1) << "cached and sent on in the same frame";
    const auto& sent = f.UnitOf(f.PathOf(f.path).UnitsBtoA->back());
    EXPECT_EQ(sent.Kills, 3);
    EXPECT_EQ(sent.UnitType, EUnitType::Middle);
    EXPECT_EQ(sent.PlayerId, 2);
}

TEST(CombatOwnTower, FullTowerWithoutPathsLosesTheArrival) {
    Fight f;
    const int full = f.Configs().Battle.TowerLvlToMaxUnitsCount[2];
    f.TowerOf(1).UnitsCount = full;
    f.Write<Features::Battle::Commands::BattleStartCmd>();
    f.CutPath(f.path);
    f.Frame();
    ASSERT_EQ(f.TowerOf(1).PathsCount, 0);
    f.Write<Features::Battle::Commands::BattleEndCmd>();
    f.Frame();
    const Quib::QuibEnt walk = f.LivePath(2, 1);
    ASSERT_NE(walk, Quib::QuibEnt{});
    const Quib::QuibEnt u = f.AddUnit(walk, true, 1, EUnitType::Easy);
    f.SetUnitPosition(u, {0.f, -0.6f});
    f.Frame();
    EXPECT_FALSE(f.Alive(u));
    EXPECT_TRUE(f.FabOf(1).UnitsCache.empty());
    EXPECT_EQ(f.TowerOf(1).UnitsCount, full);
}

TEST(CombatCapture, CaptureEmptiesTheCache) {
    Fight f(0);
    Features::Units::Components::UnitComp waiting;
    waiting.PlayerId = 2;
    f.FabOf(2).UnitsCache.push_back(waiting); // cached while full, then the garrison was beaten down
    f.Arriving(1, 2, EUnitType::Easy);
    f.Frame();
    EXPECT_EQ(f.TowerOf(2).PlayerId, 1);
    EXPECT_TRUE(f.FabOf(2).UnitsCache.empty());
}

// The first draw is A's, the second B's, the third is only logged; the next draw after a duel is the
// fourth. Each case's third draw would change the outcome were it used in place of one of the first two.
struct DrawOrderCase {
    const char* Name;
    std::vector<bool> Below; // r1, r2, r3: below the chance of 0.5
    bool PlayerLives;
    bool EnemyLives;
};

class CombatDrawOrder : public testing::TestWithParam<DrawOrderCase> {};

TEST_P(CombatDrawOrder, TheFirstDrawIsAsTheSecondBsAndAThirdIsTaken) {
    const auto& c = GetParam();
    Fight f;
    f.EvenEasy();
    auto [player, enemy] = f.Heads(EUnitType::Easy, EUnitType::Easy);
    std::vector<Draw> draws;
    for (bool below : c.Below)
        draws.push_back(below ? Below(0.5f) : Above(0.5f));
    const std::uint32_t seed = SeedForDraws(draws);
    Engine::Random::Seed(seed);
    f.Frame();
    EXPECT_EQ(f.Alive(player), c.PlayerLives);
    EXPECT_EQ(f.Alive(enemy), c.EnemyLives);
    Engine::RandomStream expected(seed);
    for (int i = 0; i < 3; ++i)
        expected.Value();
    EXPECT_FLOAT_EQ(Engine::Random::Value(), expected.Value()) << "a duel takes exactly three draws";
}

INSTANTIATE_TEST_SUITE_P(
    Draws, CombatDrawOrder,
    testing::Values(DrawOrderCase{"AWins", {true, false, false}, true, false},
                    DrawOrderCase{"BWins", {false, true, true}, false, true},
                    DrawOrderCase{"AWinsThirdWouldKillBoth", {true, false, true}, true, false},
                    DrawOrderCase{"BWinsThirdWouldSaveA", {false, true, false}, false, true}),
    [](const auto& info) { return std::string(info.param.Name); });

// A unit's kills count against its sure kills at a tower: a Hard unit with one kill takes one
// garrison unit for sure, then duels for the next.
TEST(CombatTower, KillsSoFarLeaveFewerSureKills) {
    Fight f(2);
    const Quib::QuibEnt u = f.Arriving(1, 2, EUnitType::Hard, 1);
    Engine::Random::Seed(SeedForDraws({Above(0.99f), Below(0.01f)})); // the unit falls, the garrison stands
    f.Frame();
    EXPECT_FALSE(f.Alive(u));
    EXPECT_EQ(f.TowerOf(2).PlayerId, 2);
    EXPECT_EQ(f.TowerOf(2).UnitsCount, 1);
    EXPECT_EQ(f.Last().Poofs.size(), 1u);
}

// A unit that took a garrison unit before it fell goes without the death clip.
TEST(CombatTower, AUnitThatKilledFallsWithoutTheDeathClip) {
    Fight f(2);
    const Quib::QuibEnt u = f.Arriving(1, 2, EUnitType::Middle);
    const auto view = f.UnitOf(u).View;
    Engine::Random::Seed(SeedForDraws({Above(0.99f), Below(0.01f)})); // the unit falls, the garrison stands
    f.Frame();
    EXPECT_FALSE(f.Alive(u));
    EXPECT_EQ(f.TowerOf(2).UnitsCount, 1);
    const auto* gone = view.Get(f.Scene());
    EXPECT_FALSE(gone != nullptr && gone->IsDying());
}

// A garrison fights with its owner's strength for the tower's unit type: the neutral table for a
// neutral tower, the location's enemy table for an enemy's. The garrison's draw falls between the
// chance it has and the one a wrong strength would give, so only the right one survives it.
struct GarrisonStrengthCase {
    const char* Name;
    int TowerId;
    int RightStrength; // the fixture tables' Hard entry
    int WrongStrength; // what a wrong table or type would give
};

class CombatGarrisonStrength : public testing::TestWithParam<GarrisonStrengthCase> {};

TEST_P(CombatGarrisonStrength, IsTheOwnersForTheTowersType) {
    const auto& c = GetParam();
    Fight f(5, 5);
    auto& combat = f.Quib().System<UnitResolveCombatSystem>();
    f.TowerOf(c.TowerId).UnitType = EUnitType::Hard;
    const int unit = f.Quib().Services().Get<UnitsService>().GetDamage(EUnitType::Easy);
    const float right = combat.CalculateSurvivalChance(c.RightStrength, unit);
    const float wrong = combat.CalculateSurvivalChance(c.WrongStrength, unit);
    ASSERT_GT(right, wrong);
    const float unitChance = std::max(combat.CalculateSurvivalChance(unit, c.RightStrength),
                                      combat.CalculateSurvivalChance(unit, c.WrongStrength));
    Engine::Random::Seed(SeedForDraws({Above(unitChance), [&](float r) { return r > wrong && r < right; }}));
    Quib::QuibEnt u;
    if (c.TowerId == 2) {
        u = f.Arriving(1, 2, EUnitType::Easy);
    } else {
        f.TowerOf(1).UnitsCount = 15; // room for a second path
        f.Write<Features::Towers::Events::TowerUnitsCountChangedEv>().Set(f.Tower(1));
        f.RequestPath(1, 3);
        f.Write<Features::Battle::Commands::BattleStartCmd>();
        f.Frame();
        const Quib::QuibEnt toNeutral = f.LivePath(1, 3);
        ASSERT_NE(toNeutral, Quib::QuibEnt{});
        u = f.AddUnit(toNeutral, true, 1, EUnitType::Easy);
        f.SetUnitPosition(u, {0.f, 9.4f});
    }
    f.Frame();
    EXPECT_FALSE(f.Alive(u));
    EXPECT_EQ(f.TowerOf(c.TowerId).UnitsCount, 5) << "the garrison stood";
}

INSTANTIATE_TEST_SUITE_P(Owners, CombatGarrisonStrength,
                         testing::Values(GarrisonStrengthCase{"Enemy", 2, 6, 2},
                                         GarrisonStrengthCase{"Neutral", 3, 3, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Game::Testing
