/*
 * Exercises the player id rules and the collection helpers: sums, normalising, weighted picks,
 * popping, counting and random ordering. The random helpers draw from Engine::Random, so the tests
 * that lean on chance seed it first. Other random checks use inputs with a single possible answer,
 * or accept each answer that can occur.
 */
#include "engine/Random.h"
#include "game/Helpers/MiscExtensions.h"
#include "game/Helpers/PlayerHelper.h"

#include <gtest/gtest.h>
#include <map>

using Game::MiscExtensions;

// Id 0 is neutral and 1 is the player; ids 2 and 7 both count as enemies.
TEST(HelpersMisc, PlayerIds) {
    EXPECT_TRUE(Game::PlayerHelper::IsNeutral(0));
    EXPECT_TRUE(Game::PlayerHelper::IsPlayer(1));
    EXPECT_FALSE(Game::PlayerHelper::IsEnemy(1));
    EXPECT_TRUE(Game::PlayerHelper::IsEnemy(2));
    EXPECT_TRUE(Game::PlayerHelper::IsEnemy(7));
}

TEST(HelpersMisc, SumsAndNormalize) {
    std::vector<float> v{1, 2, 5};
    EXPECT_EQ(MiscExtensions::SumAll(v), 8);
    EXPECT_EQ(MiscExtensions::SumAll(std::vector<float>{}), 0);
    struct Item {
        int Weight;
    };
    std::vector<Item> items{{3}, {4}};
    EXPECT_EQ(MiscExtensions::SumAll(items, [](const Item& i) { return i.Weight; }), 7);
    // Divides in place by the sum: 5 / (1 + 2 + 5) = 0.625.
    MiscExtensions::NormalizeSpread(v);
    EXPECT_FLOAT_EQ(v[2], 0.625f);
    // A sum of zero leaves nothing to divide by, so the call throws.
    std::vector<float> zeros{0, 0};
    EXPECT_THROW(MiscExtensions::NormalizeSpread(zeros), Quib::Error);
}

TEST(HelpersMisc, WeightedPicks) {
    Engine::Random::Seed(3);
    for (int i = 0; i < 50; ++i) {
        // Entries of weight zero must not be picked, which leaves index 2 on each of the 50
        // rounds.
        EXPECT_EQ(MiscExtensions::GetRandomIdxInWeightedSpread(std::vector<float>{0, 0, 1}), 2);
        // With no weight at all the pick falls back to the last index instead of throwing.
        EXPECT_EQ(MiscExtensions::GetRandomIdxInWeightedSpread(std::vector<float>{0, 0, 0}), 2);
    }
    std::map<int, int> counts;
    for (int i = 0; i < 400; ++i)
        ++counts[MiscExtensions::GetRandomIdxInWeightedSpread(std::vector<float>{1, 3})];
    // Weights 1 and 3 should give about 100 and 300 of the 400 picks; only the order is checked,
    // so the test does not hang on exact draws.
    EXPECT_GT(counts[1], counts[0]);
    struct Item {
        float Chance;
    };
    std::vector<Item> items{{0}, {5}};
    EXPECT_EQ(MiscExtensions::GetRandomIdxInWeightedSpread(items, [](const Item& i) { return i.Chance; }), 1);
}

TEST(HelpersMisc, PopsCountsAndRandomOrder) {
    Engine::Random::Seed(11);
    std::vector<int> list{1, 2, 3, 4};
    EXPECT_EQ(MiscExtensions::PopFirst(list), 1);
    EXPECT_EQ(MiscExtensions::PopLast(list), 4);
    // Both ends are gone by now, so only 2 or 3 can come out.
    int popped = MiscExtensions::PopRandom(list);
    EXPECT_TRUE(popped == 2 || popped == 3);
    EXPECT_EQ(list.size(), 1u);
    std::vector<int> empty;
    EXPECT_THROW(MiscExtensions::PopFirst(empty), Quib::Error);
    EXPECT_THROW(MiscExtensions::PopLast(empty), Quib::Error);
    EXPECT_THROW(MiscExtensions::PopRandom(empty), Quib::Error);
    EXPECT_THROW(MiscExtensions::GetRandom(empty), Quib::Error);

    const int arr[] = {4, 5, 4};
    EXPECT_TRUE(MiscExtensions::Has(arr, 5));
    EXPECT_FALSE(MiscExtensions::Contains(arr, 6));
    EXPECT_EQ(MiscExtensions::CountOf(arr, 4), 2);
    EXPECT_EQ(MiscExtensions::GetRandom(std::vector<int>{9}), 9);

    std::vector<int> out{0};
    const std::vector<int> source{1, 2};
    // Appends three copies of the source behind what is there: 1 + 2 * 3 = 7 elements, with the
    // leading 0 untouched. The order is random, so only the counts are checked.
    MiscExtensions::AddRangeInRandomOrder(out, std::span<const int>(source), 3);
    ASSERT_EQ(out.size(), 7u);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(MiscExtensions::CountOf(out, 1), 3);
    EXPECT_EQ(MiscExtensions::CountOf(out, 2), 3);
}
