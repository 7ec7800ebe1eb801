#include "framework/Common/QuibSet.h"

#include "framework/Common/QuibArrayHelper.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Quib::QuibSet;

struct Rec {
    int A = 0;
};

TEST(QuibSet, ReleasedSlotsComeBackLastReleasedFirst) {
    QuibSet<Rec> set(2, 0);
    EXPECT_EQ(set.Add(), 0);
    EXPECT_EQ(set.Add(), 1);
    set.Remove(0);
    set.Remove(1);
    EXPECT_EQ(set.Add(), 1);
    EXPECT_EQ(set.Add(), 0);
    EXPECT_EQ(set.Capacity(), 2);
}

TEST(QuibSet, GrowthDoublesKeepsRecordsAndReferences) {
    QuibSet<Rec> set(2, 0);
    set.Get(set.Add()).A = 10;
    set.Get(set.Add()).A = 11;
    Rec& first = set.Get(0);
    EXPECT_EQ(set.Add(), 2);
    EXPECT_EQ(set.Capacity(), 4);
    EXPECT_EQ(set.Get(0).A, 10);
    EXPECT_EQ(set.Get(1).A, 11);
    EXPECT_EQ(&first, &set.Get(0)); // storage is stable across growth
    for (int i = 3; i < 1000; ++i)
        set.Get(set.Add()).A = i;
    EXPECT_EQ(set.Capacity(), 1024);
    EXPECT_EQ(&first, &set.Get(0));
    for (int i = 3; i < 1000; ++i)
        ASSERT_EQ(set.Get(i).A, i);
}

// A big set grows by a quarter, not by twice: past LargeCapacity its room tracks its records.
TEST(QuibSet, BigSetGrowsByAQuarter) {
    constexpr int large = QuibSet<Rec>::LargeCapacity;
    struct Case {
        int adds, capacity;
    };
    const Case cases[] = {
        {large, large}, {large + 1, large + large / 4}, {large * 5 / 4 + 1, large * 25 / 16}};
    for (const auto& c : cases) {
        QuibSet<Rec> set(large / 2, 0);
        for (int i = 0; i < c.adds; ++i)
            set.Get(set.Add()).A = i;
        EXPECT_EQ(set.Capacity(), c.capacity) << c.adds;
        EXPECT_EQ(set.Get(c.adds - 1).A, c.adds - 1);
    }
}

TEST(QuibSet, ClearRestartsHandlesAndKeepsRecords) {
    QuibSet<Rec> set(2, 0);
    set.Get(set.Add()).A = 7;
    set.Add();
    set.Clear();
    EXPECT_EQ(set.Add(), 0);
    EXPECT_EQ(set.Get(0).A, 7);
}

TEST(QuibSet, OffsetIsAddedToEveryHandle) {
    QuibSet<Rec> set(1, 5);
    EXPECT_EQ(set.Add(), 5);
    set.Get(5).A = 3;
    set.Remove(5);
    EXPECT_EQ(set.Add(), 5);
    EXPECT_EQ(set.Get(5).A, 3);
}

TEST(QuibSet, NonPowerOfTwoCapacityStillAddressesEverySlot) {
    QuibSet<Rec> set(3, 0);
    for (int i = 0; i < 50; ++i)
        set.Get(set.Add()).A = i;
    EXPECT_EQ(set.Capacity(), 96);
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(set.Get(i).A, i);
}

TEST(QuibSet, OutOfRangeHandlesAndOverReleaseThrow) {
    QuibSet<Rec> set(2, 5);
    for (int ptr : {4, 7, -1, 100})
        EXPECT_THROW(set.Get(ptr), Quib::Error) << ptr;
    EXPECT_THROW(set.Remove(7), Quib::Error);
    set.Remove(5);
    set.Remove(6);
    EXPECT_THROW(set.Remove(5), Quib::Error); // more releases than slots
}

TEST(QuibArrayHelper, GrowsToTwiceTheDemandedIndex) {
    struct Case {
        int length, index, fill;
        int newLength;
    };
    const Case cases[] = {{1, 5, 0, 10}, {8, 8, 0, 16}, {1, 1, -1, 2}, {0, 0, 0, 0}, {4, 3, 0, 4}};
    for (const auto& c : cases) {
        std::vector<int> a(static_cast<std::size_t>(c.length), 9);
        const int* before = a.data();
        Quib::QuibArrayHelper::ResizeOnDemand(a, c.index, c.fill);
        ASSERT_EQ(static_cast<int>(a.size()), c.newLength) << c.length << " " << c.index;
        for (int i = 0; i < c.newLength; ++i)
            EXPECT_EQ(a[static_cast<std::size_t>(i)], i < c.length ? 9 : c.fill);
        if (c.newLength == c.length && c.length > 0) {
            EXPECT_EQ(before, a.data());
        }
    }
    std::vector<int> a(1);
    EXPECT_THROW(Quib::QuibArrayHelper::ResizeOnDemand(a, 1 << 30), Quib::Error);
}

// An array over ids grows to twice the id it must hold, but never past where ids reach, and always
// far enough to hold it.
TEST(QuibArrayHelper, GrowsForAnIdNoFurtherThanIdsReach) {
    struct Case {
        int length, id, limit;
        int newLength;
    };
    const Case cases[] = {{1, 5, 64, 10}, {8, 40, 64, 64}, {8, 70, 64, 71}, {16, 3, 64, 16}};
    for (const auto& c : cases) {
        std::vector<int> a(static_cast<std::size_t>(c.length), 9);
        Quib::QuibArrayHelper::ResizeForId(a, c.id, -1, c.limit);
        ASSERT_EQ(static_cast<int>(a.size()), c.newLength) << c.length << " " << c.id;
        for (int i = 0; i < c.newLength; ++i)
            EXPECT_EQ(a[static_cast<std::size_t>(i)], i < c.length ? 9 : -1);
    }
    std::vector<int> a(1);
    EXPECT_THROW(Quib::QuibArrayHelper::ResizeForId(a, 1 << 30, 0, 1 << 30), Quib::Error);
}

} // namespace
