/*
 * Pins down how long signals live in the two pools. A plain signal is readable at once and dropped
 * at the frame end; a next-frame signal waits in a queue, is readable after one OnNextFrame and
 * gone after the second. Each test calls OnNextFrame itself, so one call stands for one frame
 * boundary.
 */
#include "framework/Pools/QuibNfSignalPool.h"
#include "framework/Pools/QuibSignalPool.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct Ev : Quib::Signal {
    int V = 0;
};
struct NfEv : Quib::NfSignal {
    int V = 0;
    bool Flag = false;
};

// Collects what an iteration sees, in order, so one comparison checks content, count and order
// together. Queued signals do not appear in it.
template <class Pool> std::vector<int> Values(Pool& pool) {
    std::vector<int> out;
    for (auto& e : pool)
        out.push_back(e.V);
    return out;
}

TEST(QuibSignalPool, FrameEndDropsEverySignal) {
    Quib::QuibSignalPool<Ev> pool;
    pool.Add().V = 1;
    pool.Add().V = 2;
    EXPECT_EQ(Values(pool), (std::vector<int>{1, 2})); // two writers: both, in order of writing
    pool.OnNextFrame();
    EXPECT_TRUE(pool.IsEmpty());
    EXPECT_EQ(pool.Add().V, 0);
}

// The visibility of one next-frame signal across frames, with writes at different moments.
TEST(QuibNfSignalPool, VisibleDuringExactlyTheNextFrame) {
    Quib::QuibNfSignalPool<NfEv> pool;
    // frame N: written, invisible even to readers after the writer and to open iterations
    pool.AddNf().V = 7;
    EXPECT_TRUE(pool.IsEmpty());
    EXPECT_EQ(pool.Count(), 0);
    pool.OnNextFrame();
    // frame N + 1: visible to everyone; new writes queue for N + 2
    EXPECT_EQ(Values(pool), (std::vector<int>{7}));
    for (auto& e : pool) {
        (void)e;
        // One signal is visible, so the body runs once and queues a single 8. If the write joined
        // the open iteration, the loop would keep feeding itself.
        pool.AddNf().V = 8;
    }
    EXPECT_EQ(Values(pool), (std::vector<int>{7}));
    pool.OnNextFrame();
    EXPECT_EQ(Values(pool), (std::vector<int>{8}));
    pool.OnNextFrame(); // frame without writes empties the pool
    EXPECT_TRUE(pool.IsEmpty());
    EXPECT_EQ(pool.NextFrameCount(), 0);
}

TEST(QuibNfSignalPool, ConsumedSignalStaysForRestOfIterationThenGone) {
    Quib::QuibNfSignalPool<NfEv> pool;
    pool.AddNf().V = 1;
    pool.AddNf().V = 2;
    pool.OnNextFrame();
    std::vector<int> innerSeen;
    for (auto& e : pool) {
        if (e.V == 1) {
            // Takes no argument: it applies to the signal the loop stands on. The end of the inner
            // loop must not drop that signal early, which the GetAny check after it confirms.
            pool.Remove();
            for (auto& inner : pool)
                innerSeen.push_back(inner.V);
            EXPECT_EQ(pool.GetAny().V, 1);
        }
    }
    EXPECT_EQ(innerSeen, (std::vector<int>{1, 2}));
    EXPECT_EQ(Values(pool), (std::vector<int>{2}));
}

TEST(QuibNfSignalPool, ReusedSlotComesBackInDefaultState) {
    Quib::QuibNfSignalPool<NfEv> pool;
    NfEv& first = pool.AddNf();
    first.V = 5;
    first.Flag = true;
    pool.OnNextFrame();
    // The first call made the signal visible; this one frees its slot.
    pool.OnNextFrame();
    NfEv& again = pool.AddNf();
    // The same address proves the slot was reused; without that, the default values below would
    // prove nothing.
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.V, 0);
    EXPECT_FALSE(again.Flag);
}

TEST(QuibNfSignalPool, RemoveAllAndClearAlsoDropQueuedSignals) {
    for (bool removeAll : {false, true}) {
        Quib::QuibNfSignalPool<NfEv> pool;
        pool.AddNf().V = 1;
        pool.OnNextFrame();
        pool.AddNf().V = 2;
        // Here 1 is visible and 2 is queued. Dropping only the visible one would let 2 appear
        // after the next OnNextFrame.
        removeAll ? pool.RemoveAll() : pool.Clear();
        EXPECT_TRUE(pool.IsEmpty());
        pool.OnNextFrame();
        EXPECT_TRUE(pool.IsEmpty());
    }
}

TEST(QuibNfSignalPool, PromotionKeepsOrderAcrossManyFrames) {
    Quib::QuibNfSignalPool<NfEv> pool;
    for (int frame = 0; frame < 20; ++frame) {
        std::vector<int> expected;
        // Batch sizes cycle through 1 to 5, so the pool both grows and shrinks. Frame 7 has 7 % 5
        // = 2 and writes 70, 71, 72.
        for (int i = 0; i <= frame % 5; ++i) {
            pool.AddNf().V = frame * 10 + i;
            expected.push_back(frame * 10 + i);
        }
        pool.OnNextFrame();
        ASSERT_EQ(Values(pool), expected) << frame;
    }
}

} // namespace
