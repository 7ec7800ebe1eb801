/*
 * Tests QuibPool through its iterations, which can be nested, each open one having a level counted
 * from 0. An iteration walks the entries present when it opened; adds and removes made meanwhile
 * wait until the outermost level closes, by Dispose or by leaving scope. A removal moves the last
 * entry into the gap, so the expected lists are often reordered. Other tests cover misuse
 * messages, cursor growth, sorting, stable references and adds without heap use.
 */
#include "framework/Pools/QuibPool.h"

#include "tests/support/AllocationCounter.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Ev : Quib::Signal {
    int V = 0;
};

using Pool = Quib::QuibPool<Ev>;

// Reads the alive list in order by opening an iteration of its own. Called while another is open
// it would not show pending changes, so tests close theirs first.
std::vector<int> Values(Pool& pool) {
    std::vector<int> out;
    for (Ev& e : pool)
        out.push_back(e.V);
    return out;
}

void Fill(Pool& pool, std::initializer_list<int> values) {
    for (int v : values)
        pool.Add().V = v;
}

std::string MessageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const Quib::Error& e) {
        return e.what();
    }
    return "<no error>";
}

TEST(QuibPool, RemoveOutsideIterationMovesLastIntoPlace) {
    Pool pool;
    Fill(pool, {1, 2, 3, 4});
    {
        auto it = pool.GetEnumerator();
        it.MoveNext();
        it.MoveNext();
        // The cursor stands on 2. When the scope closes, the last entry, 4, moves into its place,
        // giving 1, 4, 3.
        pool.Remove();
    }
    EXPECT_EQ(Values(pool), (std::vector<int>{1, 4, 3}));
}

TEST(QuibPool, AddsDuringIterationAreQueuedUntilOutermostEnds) {
    Pool pool;
    Fill(pool, {1, 2});
    std::vector<int> seen;
    for (Ev& e : pool) {
        seen.push_back(e.V);
        Ev& added = pool.Add();
        added.V = e.V * 10; // writable at once
        // Queued entries can already be written through the returned reference but are not
        // counted, visited or returned by GetAny.
        EXPECT_EQ(pool.Count(), 2);
        EXPECT_EQ(pool.GetAny().V, 1);
        for (Ev& inner : pool)
            (void)inner;
        EXPECT_EQ(pool.Count(), 2); // closing the inner level applies nothing
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    // Queued adds are appended in call order: 10 was added while on 1, then 20 while on 2.
    EXPECT_EQ(Values(pool), (std::vector<int>{1, 2, 10, 20}));
}

TEST(QuibPool, NestedRemovesNameTheirLevelAndApplyAtOuterEnd) {
    struct Case {
        const char* name;
        int removeLevel; // level passed to Remove from the inner loop
        std::vector<int> after;
    };
    // The outer level stands on 1 and the inner on 2. Removing 2 moves 3 into the second place,
    // giving 1, 3; removing 1 moves 3 to the front, giving 3, 2.
    const Case cases[] = {
        {"innermost by default", -1, {1, 3}}, // inner stands on 2 when outer is on 1
        {"outer level", 0, {3, 2}},           // outer current 1 removed
        {"inner level explicitly", 1, {1, 3}},
    };
    for (const auto& c : cases) {
        Pool pool;
        Fill(pool, {1, 2, 3});
        auto outer = pool.GetEnumerator();
        ASSERT_TRUE(outer.MoveNext());
        {
            auto inner = pool.GetEnumerator();
            EXPECT_EQ(inner.Level(), 1);
            inner.MoveNext();
            inner.MoveNext();
            pool.Remove(c.removeLevel);
            EXPECT_EQ(pool.Count(), 3) << c.name; // still visible
        }
        EXPECT_EQ(pool.Count(), 3) << c.name;
        // The inner level closed at the end of its block without applying anything. The outer one
        // lives on in the loop body, so it is closed by hand before the list is read.
        outer.Dispose();
        EXPECT_EQ(Values(pool), c.after) << c.name;
    }
}

TEST(QuibPool, SameEntryRemovedTwiceIsRemovedOnce) {
    Pool pool;
    Fill(pool, {1, 2, 3});
    for (Ev& a : pool)
        for (Ev& b : pool)
            if (a.V == 2 && b.V == 2) {
                // Both levels stand on the same entry, so the two requests name one removal. Only
                // 2 may disappear, and 3 must stay.
                pool.Remove(0);
                pool.Remove(1);
            }
    EXPECT_EQ(Values(pool), (std::vector<int>{1, 3}));
}

TEST(QuibPool, MisuseRaisesFixedMessagesAndChangesNothing) {
    struct Case {
        const char* name;
        int openLevels;
        std::function<void(Pool&)> act;
        std::string message;
    };
    // The highest level is the number of open iterations minus one: 0 with one open, -1 with none.
    // Remove without an argument passes -1 for the innermost level, which is why that number
    // appears in its message.
    const Case cases[] = {
        {"level above open", 1, [](Pool& p) { p.Remove(1); }, "current max level is 0, but 1 passed"},
        {"negative level", 1, [](Pool& p) { p.Remove(-2); }, "current max level is 0, but -2 passed"},
        {"level without iteration", 0, [](Pool& p) { p.Remove(0); }, "current max level is -1, but 0 passed"},
        {"innermost without iteration", 0, [](Pool& p) { p.Remove(); },
         "current max level is -1, but -1 passed"},
        {"remove all while iterating", 1, [](Pool& p) { p.RemoveAll(); },
         "RemoveAll must not be used during iteration"},
        {"sort while iterating", 1, [](Pool& p) { p.Sort([](const Ev&, const Ev&) { return 0; }); },
         "Sorting during foreach loop is not allowed"},
    };
    for (const auto& c : cases) {
        Pool pool;
        Fill(pool, {1, 2});
        std::vector<Pool::Enumerator> open;
        for (int i = 0; i < c.openLevels; ++i) {
            open.push_back(pool.GetEnumerator());
            open.back().MoveNext();
        }
        EXPECT_EQ(MessageOf([&] { c.act(pool); }), c.message) << c.name;
        // Closing the iterations would apply anything queued, so the unchanged list afterwards
        // shows that the refused call left nothing pending.
        open.clear();
        EXPECT_EQ(Values(pool), (std::vector<int>{1, 2})) << c.name;
    }
    Pool empty;
    EXPECT_EQ(MessageOf([&] { empty.GetAny(); }), "Signal is empty!");
}

TEST(QuibPool, CursorOffAnEntryIsAUsageError) {
    Pool pool;
    Fill(pool, {1});
    auto it = pool.GetEnumerator();
    EXPECT_THROW(it.Current(), Quib::Error); // before MoveNext
    EXPECT_THROW(pool.Remove(), Quib::Error);
    ASSERT_TRUE(it.MoveNext());
    EXPECT_EQ(it.Current().V, 1);
    EXPECT_FALSE(it.MoveNext());
    // Moving past the end again keeps returning false, and the cursor stays off any entry, so
    // Current and Remove throw until Dispose; after that MoveNext throws as well.
    EXPECT_FALSE(it.MoveNext());
    EXPECT_THROW(it.Current(), Quib::Error); // past the snapshot
    EXPECT_THROW(pool.Remove(0), Quib::Error);
    it.Dispose();
    EXPECT_THROW(it.MoveNext(), Quib::Error);
    EXPECT_EQ(Values(pool), (std::vector<int>{1}));
}

TEST(QuibPool, ThirdNestedLevelGrowsCursorsAndKeepsOuterOnes) {
    Pool pool;
    Fill(pool, {1, 2, 3});
    auto a = pool.GetEnumerator();
    a.MoveNext();
    auto b = pool.GetEnumerator();
    b.MoveNext();
    b.MoveNext();
    EXPECT_EQ(pool.IterationLevels(), 2);
    auto c = pool.GetEnumerator();
    // IterationLevels reports the room for cursors, not the number open: it goes from 2 to 4 when
    // the third level opens.
    EXPECT_EQ(pool.IterationLevels(), 4);
    c.MoveNext();
    c.MoveNext();
    c.MoveNext();
    // Opening the third level must leave the outer cursors where they stood, on 1 and 2.
    EXPECT_EQ(a.Current().V, 1);
    EXPECT_EQ(b.Current().V, 2);
    EXPECT_EQ(c.Current().V, 3);
}

TEST(QuibPool, LoopLeftByExceptionOrBreakClosesItsLevel) {
    Pool pool;
    Fill(pool, {1, 2});
    try {
        for (Ev& e : pool) {
            pool.Add().V = 5;
            // Unwinding destroys the loop's enumerator, which closes the level and applies the
            // queued 5. The throw comes on the first entry, so exactly one 5 is added.
            if (e.V == 1) throw std::runtime_error("boom");
        }
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(pool.OpenIterations(), 0);
    for (Ev& e : pool)
        if (e.V == 1) break;
    EXPECT_EQ(pool.OpenIterations(), 0);
    EXPECT_EQ(Values(pool), (std::vector<int>{1, 2, 5}));
}

TEST(QuibPool, ClearOrRemoveAllThenAddStartsFromFirstSlotInDefaultState) {
    for (bool removeAll : {false, true}) {
        Pool pool;
        Ev& first = pool.Add();
        first.V = 42;
        pool.Add().V = 43;
        removeAll ? pool.RemoveAll() : pool.Clear();
        EXPECT_TRUE(pool.IsEmpty());
        Ev& again = pool.Add();
        // The first record is handed out again at the same address, so a reference kept from
        // before the clear now refers to the new entry. Its value is back to 0, not 42.
        EXPECT_EQ(&again, &first);
        EXPECT_EQ(again.V, 0);
    }
}

TEST(QuibPool, SortReordersAliveListAndGetAnyReturnsSmallest) {
    Pool pool;
    Fill(pool, {3, 1, 2});
    // The comparator gives a negative, zero or positive int, not a bool. Subtraction suits these
    // small values but would overflow for ints far apart.
    pool.Sort([](const Ev& a, const Ev& b) { return a.V - b.V; });
    EXPECT_EQ(Values(pool), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(pool.GetAny().V, 1);
}

TEST(QuibPool, ReferencesSurviveGrowth) {
    Pool pool;
    Ev& first = pool.Add();
    first.V = 1;
    for (int i = 0; i < 100; ++i)
        pool.Add().V = i + 2;
    EXPECT_EQ(first.V, 1);
    // The address must hold through a hundred further adds, since callers keep the references Add
    // returns.
    EXPECT_EQ(&pool.GetAny(), &first);
}

// Room made ahead takes that many adds, over more than one chunk of records, without the heap; and
// again after a clear.
TEST(QuibPool, ReservedRoomTakesThatManyAddsWithoutTheHeap) {
    Pool pool;
    constexpr int Room = 10'000;
    pool.Reserve(Room);
    for (int round = 0; round < 2; ++round) {
        // Counted after Reserve, so its own allocations are left out. The second round repeats the
        // check to show that Clear keeps the room.
        const auto before = TestSupport::AllocationCount();
        for (int i = 0; i < Room; ++i)
            pool.Add().V = i;
        EXPECT_EQ(TestSupport::AllocationCount(), before);
        EXPECT_EQ(pool.Count(), Room);
        pool.Clear();
    }
}

} // namespace
