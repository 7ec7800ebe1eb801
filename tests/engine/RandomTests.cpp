/*
 * Checks that seeded streams repeat, stay independent of one another and keep their ranges. The
 * global stream is shared by the whole process, so tests that use it seed it first; the others
 * make their own RandomStream.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Engine;

namespace {
std::vector<float> Draw(RandomStream& r, int n) {
    std::vector<float> v;
    for (int i = 0; i < n; ++i)
        v.push_back(r.Value());
    return v;
}
} // namespace

TEST(Random, SameSeedGivesSameSequence) {
    Random::Seed(42);
    const auto a = Draw(Random::Global(), 50);
    Random::Seed(42);
    const auto b = Draw(Random::Global(), 50);
    Random::Seed(43);
    const auto c = Draw(Random::Global(), 50);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(Random, SequenceIsFixedAcrossBuilds) {
    // Our mapping from mt19937, not a standard distribution, so these never change.
    RandomStream r(1);
    EXPECT_EQ(r.Range(0, 1000), 845); // 1791095845 % 1000
    // This is the second draw of the generator, 4282876139, divided by about 2^32.
    EXPECT_FLOAT_EQ(r.Value(), 0.99718481f);
}

// Ten draws from the presentation stream lie between seeding and reading the global one, whose
// first value must not move.
TEST(Random, PresentationStreamDoesNotShiftTheGlobalOne) {
    Random::Seed(7);
    const float first = Random::Value();
    Random::Seed(7);
    Random::Presentation().Seed(1);
    for (int i = 0; i < 10; ++i)
        Random::Presentation().Value();
    EXPECT_EQ(Random::Value(), first);
    EXPECT_NE(&Random::Presentation(), &Random::Global());
}

TEST(Random, RangesKeepTheirBounds) {
    RandomStream r(3);
    bool sawLow = false;
    bool sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float f = r.Range(2.0f, -1.0f); // reversed ends are fine
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 2.0f);
        // The upper end is excluded for ints, so the possible results are -2 to 2; for floats both
        // ends are allowed.
        const int n = r.Range(-2, 3);
        ASSERT_GE(n, -2);
        ASSERT_LT(n, 3);
        sawLow |= n == -2;
        sawHigh |= n == 2;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);
}

// An empty or reversed int range returns its first argument. The widest ranges overflow if the
// span is computed in their own type: max - min does not fit an int, and for floats it becomes
// infinity.
TEST(Random, DegenerateAndExtremeRanges) {
    RandomStream r(9);
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 1), 5);
    EXPECT_EQ(r.Range(1.5f, 1.5f), 1.5f);
    const int wide = r.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
    const float far = r.Range(-std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    EXPECT_TRUE(std::isfinite(far));
}
