/*
 * Checks when a QuibDataPool handle is valid. Add fills in a QuibDataPtr with a data type, a slot
 * and a generation, and IsPtrValid and Get test that handle against the pool. A freed slot is used
 * again with a higher generation, which is what makes older handles to it stop matching. Removals
 * made during iteration, and adds that ask for no handle, take effect when the outermost iteration
 * closes. The last test mixes all of these at random and compares every issued handle with its own
 * record of what is alive.
 */
#include "framework/Pools/QuibDataPool.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

struct Rec : Quib::Data {
    int V = 0;
};
// Same layout as Rec, so that only the type tells their handles apart.
struct Other : Quib::Data {
    int V = 0;
};

using Pool = Quib::QuibDataPool<Rec>;

std::string MessageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const Quib::Error& e) {
        return e.what();
    }
    // Returned when nothing was thrown, so a missing error shows up as a readable mismatch.
    // Exceptions other than Quib::Error pass through to the test.
    return "<no error>";
}

TEST(QuibDataPool, AddedHandleIsValidAndNamesTheEntry) {
    Pool pool;
    Quib::QuibDataPtr ptr;
    Rec& rec = pool.Add(ptr);
    rec.V = 3;
    EXPECT_TRUE(pool.IsPtrValid(ptr));
    EXPECT_EQ(&pool.Get(ptr), &rec);
    EXPECT_EQ(&pool.Get(std::optional(ptr)), &rec);
    // A default handle and an empty optional both answer false here, whereas Get on the empty
    // optional throws.
    EXPECT_FALSE(pool.IsPtrValid(Quib::QuibDataPtr{}));
    EXPECT_FALSE(pool.IsPtrValid(std::optional<Quib::QuibDataPtr>{}));
    EXPECT_EQ(MessageOf([&] { pool.Get(std::optional<Quib::QuibDataPtr>{}); }), "ptr is null");
    pool.OnNextFrame();
    pool.OnNextFrame();
    EXPECT_EQ(pool.Get(ptr).V, 3); // entries survive frame ends
}

TEST(QuibDataPool, RemovedHandleIsInvalidAndSlotReuseMovesGenerationOn) {
    Pool pool;
    Quib::QuibDataPtr old;
    pool.Add(old);
    pool.Remove(old);
    EXPECT_FALSE(pool.IsPtrValid(old));
    EXPECT_EQ(MessageOf([&] { pool.Get(old); }), "ptr is invalid");
    pool.Remove(old); // second remove does nothing
    Quib::QuibDataPtr fresh;
    pool.Add(fresh);
    EXPECT_EQ(fresh.EntryPtr, old.EntryPtr);
    // The slot number alone could not tell the two handles apart; the generation is one higher, so
    // old fails and fresh passes.
    EXPECT_EQ(fresh.Gen, old.Gen + 1);
    EXPECT_FALSE(pool.IsPtrValid(old));
    EXPECT_TRUE(pool.IsPtrValid(fresh));
}

TEST(QuibDataPool, RemoveDuringIterationKeepsHandleValidUntilOuterEnd) {
    Pool pool;
    Quib::QuibDataPtr ptr;
    pool.Add(ptr);
    {
        auto it = pool.GetEnumerator();
        it.MoveNext();
        pool.Remove(ptr);
        EXPECT_TRUE(pool.IsPtrValid(ptr));
        EXPECT_EQ(pool.Count(), 1);
        // Add with a handle is refused while an iteration is open, unlike Add without one, which
        // is accepted and queued.
        EXPECT_EQ(MessageOf([&] {
                      Quib::QuibDataPtr p;
                      pool.Add(p);
                  }),
                  "is not supported during iteration");
    }
    // The enumerator's scope has ended by now, and closing it is what applied the removal.
    EXPECT_FALSE(pool.IsPtrValid(ptr));
    EXPECT_TRUE(pool.IsEmpty());
}

TEST(QuibDataPool, ForeignTypeHandleIsInvalid) {
    Pool pool;
    Quib::QuibDataPool<Other> other;
    Quib::QuibDataPtr mine, theirs;
    pool.Add(mine);
    other.Add(theirs);
    EXPECT_EQ(mine.EntryPtr, theirs.EntryPtr);
    EXPECT_EQ(mine.Gen, theirs.Gen);
    // Slot and generation are equal in both handles, so the data type is the only thing that can
    // reject this one.
    EXPECT_FALSE(pool.IsPtrValid(theirs));
    EXPECT_NE(mine, theirs);
}

TEST(QuibDataPool, ClearInvalidatesEveryHandleGenerationsContinue) {
    Pool pool;
    Quib::QuibDataPtr a, b;
    pool.Add(a);
    pool.Add(b);
    pool.Clear();
    EXPECT_FALSE(pool.IsPtrValid(a));
    EXPECT_FALSE(pool.IsPtrValid(b));
    Quib::QuibDataPtr c;
    pool.Add(c);
    EXPECT_EQ(c.EntryPtr, a.EntryPtr);
    // Clear starts again from the first slot but does not reset its generation. If it did, c would
    // equal a and the old handle would become valid again.
    EXPECT_EQ(c.Gen, a.Gen + 1);
}

TEST(QuibDataPool, PlainAddDuringIterationGetsHandleLater) {
    Pool pool;
    pool.Add().V = 1;
    for (Rec& r : pool) {
        (void)r;
        pool.Add().V = 2;
    }
    std::vector<Quib::QuibDataPtr> ptrs;
    // The loop above visits one entry and queues one, so two are alive here. GetPtr without a
    // level gives the handle of the entry the innermost iteration stands on.
    for (auto it = pool.GetEnumerator(); it.MoveNext();)
        ptrs.push_back(pool.GetPtr());
    ASSERT_EQ(ptrs.size(), 2u);
    EXPECT_EQ(pool.Get(ptrs[1]).V, 2);
    EXPECT_EQ(MessageOf([&] { pool.GetPtr(0); }), "current max level is -1, but 0 passed");
}

// Mended fault: with the generation kept on the handle record, this sequence let a stale handle validate
// against a later entry of the same slot.
TEST(QuibDataPool, StaleHandleNeverValidatesAgainstLaterEntry) {
    Pool pool;
    Quib::QuibDataPtr stale;
    pool.Add(stale).V = 1; // add
    {
        auto it = pool.GetEnumerator(); // iterate
        it.MoveNext();
        pool.Remove();    // remove
        pool.Add().V = 2; // add (queued, another slot)
    }                     // close
    // This add has to come after the close: the slot is freed only then, and Add with a handle
    // throws during iteration.
    Quib::QuibDataPtr later;
    pool.Add(later).V = 3; // add: reuses the stale handle's slot
    EXPECT_EQ(later.EntryPtr, stale.EntryPtr);
    EXPECT_FALSE(pool.IsPtrValid(stale));
    EXPECT_TRUE(pool.IsPtrValid(later));
    EXPECT_EQ(MessageOf([&] { pool.Get(stale); }), "ptr is invalid");
}

TEST(QuibDataPool, NegativeSlotIsAUsageError) {
    Pool pool;
    Quib::QuibDataPtr ptr;
    pool.Add(ptr);
    ptr.EntryPtr = -1;
    // A negative slot throws, while one beyond the pool's entries merely counts as invalid.
    EXPECT_THROW(pool.IsPtrValid(ptr), Quib::Error);
    ptr.EntryPtr = 1000;
    EXPECT_FALSE(pool.IsPtrValid(ptr));
}

TEST(QuibDataPtr, EqualityAndHashUseAllFields) {
    Quib::QuibDataPtr a{typeid(Rec), 1, 2};
    Quib::QuibDataPtr b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<Quib::QuibDataPtr>{}(a), std::hash<Quib::QuibDataPtr>{}(b));
    // One field changes at a time from an equal copy, so each inequality is due to that field
    // alone.
    b.Gen = 2;
    EXPECT_NE(a, b);
    b = a;
    b.DataType = typeid(Other);
    EXPECT_NE(a, b);
}

} // namespace

namespace {

// Every handle ever issued is valid exactly while its own entry is alive, whatever mix of adds, removes,
// iterations and clears came in between.
TEST(QuibDataPool, HandlesMatchTheirEntriesUnderRandomUse) {
    Pool pool;
    // The fixed seed repeats the same raw numbers on each run, though standard libraries may map
    // them to ranges differently.
    std::mt19937 rng(99);
    // Gives 0 to n - 1 and needs n of at least 1, which is why the pick from issued is guarded
    // against an empty list.
    auto roll = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    struct Issued {
        Quib::QuibDataPtr Ptr;
        int V;
        bool Alive;
    };
    std::vector<Issued> issued;
    int next = 1;
    auto check = [&] {
        for (const auto& h : issued) {
            ASSERT_EQ(pool.IsPtrValid(h.Ptr), h.Alive) << h.V;
            if (h.Alive) {
                ASSERT_EQ(pool.Get(h.Ptr).V, h.V);
            }
        }
    };
    for (int round = 0; round < 400; ++round) {
        for (int i = roll(3); i > 0; --i) {
            Quib::QuibDataPtr ptr;
            pool.Add(ptr).V = next;
            issued.push_back({ptr, next++, true});
        }
        if (!issued.empty() && roll(2) == 0) {
            // The pick may be a handle that is already dead; removing it again must change
            // nothing.
            auto& h = issued[static_cast<std::size_t>(roll(static_cast<int>(issued.size())))];
            pool.Remove(h.Ptr);
            h.Alive = false;
        }
        std::vector<int> removedInLoop;
        for (auto it = pool.GetEnumerator(); it.MoveNext();) {
            if (roll(4) == 0) {
                // Values are collected and the handles marked after the loop, because removals
                // apply only when the enumerator closes. Entries with -1 may land here too but
                // match no issued handle.
                removedInLoop.push_back(it.Current().V);
                pool.Remove();
            }
            if (roll(6) == 0) pool.Add().V = -1; // no handle: never checked
        }
        for (auto& h : issued)
            if (std::find(removedInLoop.begin(), removedInLoop.end(), h.V) != removedInLoop.end())
                h.Alive = false;
        if (roll(25) == 0) {
            pool.Clear();
            for (auto& h : issued)
                h.Alive = false;
        }
        check();
        // An ASSERT inside check leaves only the lambda, so the test has to stop itself here.
        if (HasFatalFailure()) return;
    }
}

} // namespace
