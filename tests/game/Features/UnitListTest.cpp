#include "game/Features/Path/Components/UnitList.h"

#include <gtest/gtest.h>
#include <vector>

namespace Game::Testing {
namespace {

using Features::Path::Components::UnitList;

Quib::QuibEnt E(int id) {
    return {id, 1};
}

std::vector<int> Ids(const UnitList& list) {
    std::vector<int> out;
    for (Quib::QuibEnt u : list)
        out.push_back(u.Id);
    return out;
}

// A list whose ring has wrapped: 1..5 pushed, 1..3 gone at the front, 6..10 pushed after them.
UnitList Wrapped() {
    UnitList list;
    for (int i = 1; i <= 5; ++i)
        list.push_back(E(i));
    for (int i = 0; i < 3; ++i)
        list.erase(list.begin());
    for (int i = 6; i <= 10; ++i)
        list.push_back(E(i));
    return list;
}

TEST(UnitList, HeadsLeaveAtTheFrontAndTheRingKeepsItsOrderAsItGrows) {
    UnitList list = Wrapped();
    EXPECT_EQ(Ids(list), (std::vector<int>{4, 5, 6, 7, 8, 9, 10}));
    for (int i = 11; i <= 20; ++i) // past the ring's first length while wrapped
        list.push_back(E(i));
    ASSERT_EQ(list.size(), 17u);
    EXPECT_EQ(list.front(), E(4));
    EXPECT_EQ(list.back(), E(20));
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(list.At(static_cast<std::size_t>(i)).Unit, E(4 + i));
}

// A reader of the ring itself finds the entries where At does, across the ring's end too.
TEST(UnitList, TheRingHoldsTheEntriesWhereAtFindsThem) {
    const UnitList list = Wrapped();
    const UnitList::Ring ring = list.Entries();
    ASSERT_EQ(ring.Size, list.size());
    for (std::size_t i = 0; i < ring.Size; ++i)
        EXPECT_EQ(&ring.Data[(ring.Head + i) & ring.Mask], &list.At(i));
    EXPECT_EQ(UnitList().Entries().Size, 0u);
}

struct EraseCase {
    std::size_t At;
    std::vector<int> Left;
};

class UnitListErase : public testing::TestWithParam<EraseCase> {};

// Either side of the erased unit may move; the order stays, and each unit keeps its view.
TEST_P(UnitListErase, KeepsTheOrderAndTheViews) {
    UnitList list = Wrapped();
    for (std::size_t i = 0; i < list.size(); ++i)
        list.At(i).View = {static_cast<std::uint32_t>(list.At(i).Unit.Id), 1};
    const auto next = list.erase(list.begin() + static_cast<std::ptrdiff_t>(GetParam().At));
    EXPECT_EQ(Ids(list), GetParam().Left);
    EXPECT_EQ(next.Index(), GetParam().At);
    for (std::size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(list.At(i).View.index, static_cast<std::uint32_t>(list.At(i).Unit.Id));
}

INSTANTIATE_TEST_SUITE_P(Positions, UnitListErase,
                         testing::Values(EraseCase{0, {5, 6, 7, 8, 9, 10}}, EraseCase{2, {4, 5, 7, 8, 9, 10}},
                                         EraseCase{4, {4, 5, 6, 7, 9, 10}},
                                         EraseCase{6, {4, 5, 6, 7, 8, 9}}));

TEST(UnitList, RemoveLastTakesTheLastOccurrenceOnly) {
    UnitList list{E(1), E(2), E(1), E(3)};
    EXPECT_TRUE(list.RemoveLast(E(1)));
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(list.RemoveLast(E(7)));
    EXPECT_EQ(list.size(), 3u);
}

} // namespace
} // namespace Game::Testing
