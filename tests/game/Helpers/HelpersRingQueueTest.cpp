#include "game/Helpers/RingQueue.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

TEST(RingQueue, KeepsArrivalOrderAcrossTheWrapAndGrowth) {
    RingQueue<int> q;
    int next = 0;
    int expected = 0;
    // Fills and drains by different amounts, so the front walks round the buffer while it grows.
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < round % 7 + 1; ++i)
            q.push_back(next++);
        for (int i = 0; i < round % 3 + 1 && !q.empty(); ++i) {
            EXPECT_EQ(q.front(), expected++);
            q.pop_front();
        }
        ASSERT_EQ(q.size(), static_cast<std::size_t>(next - expected));
        for (std::size_t i = 0; i < q.size(); ++i)
            EXPECT_EQ(q[i], expected + static_cast<int>(i));
    }
    q.clear();
    EXPECT_TRUE(q.empty());
    q.push_back(7);
    EXPECT_EQ(q.front(), 7);
}

TEST(RingQueue, FillingAgainWhatItHeldBeforeCostsTheHeapNothing) {
    RingQueue<int> q;
    for (int i = 0; i < 40; ++i)
        q.push_back(i);
    q.clear();
    const auto before = TestSupport::AllocationCount();
    for (int round = 0; round < 10; ++round) {
        for (int i = 0; i < 40; ++i)
            q.push_back(i);
        while (!q.empty())
            q.pop_front();
    }
    EXPECT_EQ(TestSupport::AllocationCount(), before);
}

// Room made on a queue whose front has walked round keeps its order, and is there to fill.
TEST(RingQueue, RoomMadeAheadKeepsTheOrderAndCostsNothingToFill) {
    RingQueue<int> q;
    for (int i = 0; i < 4; ++i)
        q.push_back(i);
    q.pop_front();
    q.pop_front();
    q.push_back(4); // wrapped: 2 3 4 over 4 2 3
    q.reserve(20);
    EXPECT_EQ(q.capacity(), 20u);
    const auto before = TestSupport::AllocationCount();
    for (int i = 5; i < 22; ++i)
        q.push_back(i);
    EXPECT_EQ(TestSupport::AllocationCount(), before);
    for (int expected = 2; expected < 22; ++expected) {
        ASSERT_EQ(q.front(), expected);
        q.pop_front();
    }
    q.reserve(3);
    EXPECT_EQ(q.capacity(), 20u) << "room is never taken back";
}

} // namespace
} // namespace Game
