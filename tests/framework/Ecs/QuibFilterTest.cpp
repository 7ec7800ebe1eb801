/*
 * Checks which entities a filter holds and in what order: when it is created, as components come
 * and go, and while a loop over it is open. The tests build a World, take filters from its ecs,
 * change components through the pool handles and compare the A values read back in filter order.
 * Outside a loop a change shows in the filter at once; inside one it waits until the outermost
 * loop ends. Order matters in the expected lists, because a removal moves the last member into the
 * gap and a join goes to the end.
 */
#include "framework/Ecs/QuibEcs.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Quib::QuibEnt;
using Quib::QuibFilter;

// V serves as a label: the tests recognise an entity in a result list by the value it was given.
struct A : Quib::Comp {
    int V = 0;
};
struct B : Quib::Comp {};
struct C : Quib::Comp {};

// The handles are initialised from ecs, so ecs has to stay declared before them: members are
// constructed in declaration order and destroyed in reverse.
struct World {
    Quib::QuibEcs ecs;
    Quib::IQuibCompFull<A> a = ecs.GetCompFull<A>();
    Quib::IQuibCompFull<B> b = ecs.GetCompFull<B>();
    Quib::IQuibCompFull<C> c = ecs.GetCompFull<C>();

    QuibEnt WithA(int v) {
        const QuibEnt e = ecs.CreateEnt();
        a.Add(e).V = v;
        return e;
    }
    // Reads the values in filter order. The loop is itself an iteration of f, closed before the
    // return. An entity still listed but without A gives -1, so a stale member shows up in the
    // list instead of raising an error.
    std::vector<int> Values(const Quib::QuibFilterBase& f) {
        std::vector<int> out;
        for (QuibEnt e : f)
            out.push_back(a.Has(e) ? a.Get(e).V : -1);
        return out;
    }
};

TEST(QuibFilter, CreatedLateContainsExistingEntitiesInAliveOrder) {
    World w;
    w.WithA(1);
    w.b.Add(w.WithA(2));
    const QuibEnt gone = w.WithA(3);
    w.WithA(4);
    w.ecs.DestroyEnt(gone);
    // The filters are first requested here, after the changes, so they have to be filled from the
    // entities already alive. The destroyed entity with value 3 must be missing from them.
    auto onlyA = w.ecs.GetFilter<QuibFilter<A>>();
    auto aAndB = w.ecs.GetFilter<QuibFilter<A, B>>();
    auto aNotB = w.ecs.GetFilter<QuibFilter<A>::Exc<B>>();
    EXPECT_EQ(w.Values(onlyA), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(w.Values(aAndB), (std::vector<int>{2}));
    EXPECT_EQ(w.Values(aNotB), (std::vector<int>{1, 4}));
}

TEST(QuibFilter, SameTypeSetsShareOneCore) {
    World w;
    auto ab = w.ecs.GetFilter<QuibFilter<A, B>>();
    auto ba = w.ecs.GetFilter<QuibFilter<B, A>>();
    auto onlyA = w.ecs.GetFilter<QuibFilter<A>>();
    auto aNotB = w.ecs.GetFilter<QuibFilter<A>::Exc<B>>();
    auto aNotBC = w.ecs.GetFilter<QuibFilter<A>::Exc<B, C>>();
    auto aNotCB = w.ecs.GetFilter<QuibFilter<A>::Exc<C, B>>();
    EXPECT_EQ(ab, ba);
    EXPECT_EQ(aNotBC, aNotCB);
    EXPECT_FALSE(onlyA == aNotB);
    EXPECT_FALSE(ab == onlyA);
    // Six differently written requests come down to four sets: A with B, A alone, A without B, and
    // A without B and C. The order of types within a list does not count, but whether a type is
    // included or excluded does.
    EXPECT_EQ(w.ecs.FilterCoresCount(), 4);
    EXPECT_EQ(onlyA, w.ecs.GetFilter<QuibFilter<A>>());
}

// Membership follows component adds and removes, including through exclude lists.
TEST(QuibFilter, MembershipTable) {
    struct Case {
        const char* name;
        std::function<void(World&, QuibEnt)> act;
        // Expected membership after act in the filters for A, for A and B together, and for A
        // without B.
        bool inA, inAB, inANotB;
    };
    const Case cases[] = {
        {"only A", [](World&, QuibEnt) {}, true, false, true},
        {"A and B", [](World& w, QuibEnt e) { w.b.Add(e); }, true, true, false},
        {"B added then removed",
         [](World& w, QuibEnt e) {
             w.b.Add(e);
             w.b.Remove(e);
         },
         true, false, true},
        {"A removed", [](World& w, QuibEnt e) { w.a.Remove(e); }, false, false, false},
        {"A removed then re-added with B",
         [](World& w, QuibEnt e) {
             w.a.Remove(e);
             // B arrives while A is absent, so adding A afterwards must take the B already there
             // into account: the entity joins the pair filter and stays out of the excluding one.
             w.b.Add(e);
             w.a.Add(e);
         },
         true, true, false},
        {"destroyed", [](World& w, QuibEnt e) { w.ecs.DestroyEnt(e); }, false, false, false},
    };
    for (const auto& c : cases) {
        World w;
        // The filters exist before the entity does, so act tests their updating and not their
        // first fill. The world holds a single entity, which lets IsEmpty stand for whether that
        // entity is a member.
        auto fa = w.ecs.GetFilter<QuibFilter<A>>();
        auto fab = w.ecs.GetFilter<QuibFilter<A, B>>();
        auto fanb = w.ecs.GetFilter<QuibFilter<A>::Exc<B>>();
        const QuibEnt e = w.WithA(1);
        c.act(w, e);
        EXPECT_EQ(!fa.IsEmpty(), c.inA) << c.name;
        EXPECT_EQ(!fab.IsEmpty(), c.inAB) << c.name;
        EXPECT_EQ(!fanb.IsEmpty(), c.inANotB) << c.name;
    }
}

// Changes made while the filter is iterated: the snapshot is walked unchanged, the queue applies at the
// end of the outermost iteration.
TEST(QuibFilter, ChangesDuringIterationApplyAtOutermostEnd) {
    struct Case {
        const char* name;
        std::function<void(World&, std::vector<QuibEnt>&)> act; // run once, while visiting the first entity
        // visited holds the values read live at each step, with -1 for an entity that has lost A
        // by then; after holds the filter's order once the queue has been applied.
        std::vector<int> visited, after;
    };
    const Case cases[] = {
        {"add the component to a new entity", [](World& w, auto&) { w.WithA(9); }, {1, 2, 3}, {1, 2, 3, 9}},
        {"remove from a later entity", [](World& w, auto& e) { w.a.Remove(e[2]); }, {1, 2, -1}, {1, 2}},
        {"remove and re-add",
         [](World& w, auto& e) {
             // The pool changes at once, so the walk already reads 7 in second place. The queued
             // leave and join then act on 1, 2, 3: the third member moves into the gap, and the
             // re-added one goes to the end, giving 1, 3, 7.
             w.a.Remove(e[1]);
             w.a.Add(e[1]).V = 7;
         },
         {1, 7, 3},
         {1, 3, 7}},
        {"destroy a later entity", [](World& w, auto& e) { w.ecs.DestroyEnt(e[1]); }, {1, -1, 3}, {1, 3}},
        {"destroy and reuse the id",
         [](World& w, auto& e) {
             // The snapshot keeps the old handle. Its generation no longer matches, so Has answers
             // false and the walk records -1, not the 8 of the entity that took over the id.
             w.ecs.DestroyEnt(e[1]);
             w.WithA(8); // same id, new generation
         },
         {1, -1, 3},
         {1, 3, 8}},
        {"add then destroy before the end",
         [](World& w, auto&) { w.ecs.DestroyEnt(w.WithA(5)); },
         {1, 2, 3},
         {1, 2, 3}},
    };
    for (const auto& c : cases) {
        World w;
        auto filter = w.ecs.GetFilter<QuibFilter<A>>();
        std::vector<QuibEnt> e{w.WithA(1), w.WithA(2), w.WithA(3)};
        std::vector<int> visited;
        bool done = false;
        for (QuibEnt x : filter) {
            if (!done) {
                done = true;
                // nested iteration of the same core, through another filter object: still queued
                auto same = w.ecs.GetFilter<QuibFilter<A>>();
                for (QuibEnt y : same) {
                    (void)y;
                    if (!c.act) break;
                    c.act(w, e);
                    // Leaving here closes the inner iteration while the outer one stays open. The
                    // count checked next is still 3, which shows that an inner end does not apply
                    // the queue.
                    break;
                }
                EXPECT_EQ(filter.Count(), 3) << c.name;
            }
            visited.push_back(w.a.Has(x) ? w.a.Get(x).V : -1);
        }
        EXPECT_EQ(visited, c.visited) << c.name;
        EXPECT_EQ(w.Values(filter), c.after) << c.name;
    }
}

// The members stamp moves when a member joins or leaves, or the order changes, and stays through any
// other change: what is built from the members holds while it stays.
TEST(QuibFilter, MembersStampMovesOnlyWithTheMembers) {
    struct Case {
        const char* name;
        std::function<void(World&, std::vector<QuibEnt>&)> act;
        // Whether the stamp must differ after act; the size of the step is not checked.
        bool moves;
    };
    const Case cases[] = {
        {"a member's component changes", [](World& w, auto& e) { w.a.Get(e[0]).V = 5; }, false},
        {"an unrelated component comes", [](World& w, auto& e) { w.c.Add(e[0]); }, false},
        {"an entity without the component", [](World& w, auto&) { w.ecs.CreateEnt(); }, false},
        {"an iteration", [](World& w, auto&) { w.Values(w.ecs.GetFilter<QuibFilter<A>::Exc<B>>()); }, false},
        {"an entity joins", [](World& w, auto&) { w.WithA(3); }, true},
        {"a member is destroyed", [](World& w, auto& e) { w.ecs.DestroyEnt(e[1]); }, true},
        {"an excluded component comes", [](World& w, auto& e) { w.b.Add(e[0]); }, true},
        {"a member leaves and comes back during an iteration",
         [](World& w, auto& e) {
             for (QuibEnt x : w.ecs.GetFilter<QuibFilter<A>::Exc<B>>()) {
                 (void)x;
                 // The set of members ends up the same but the order does not: from 1, 2 the
                 // removal leaves 2, and the re-added entity follows it. The break closes the
                 // loop, so the queue is applied before the stamp is read again.
                 w.a.Remove(e[0]);
                 w.a.Add(e[0]);
                 break;
             }
         },
         true},
        {"the world is cleared", [](World& w, auto&) { w.ecs.Clear(); }, true},
    };
    for (const auto& c : cases) {
        World w;
        auto filter = w.ecs.GetFilter<QuibFilter<A>::Exc<B>>();
        // Both entities join before the stamp is taken, so their own joining is not mistaken for
        // an effect of act.
        std::vector<QuibEnt> e{w.WithA(1), w.WithA(2)};
        const std::uint64_t before = filter.MembersStamp();
        c.act(w, e);
        EXPECT_EQ(filter.MembersStamp() != before, c.moves) << c.name;
    }
}

TEST(QuibFilter, RemovingFirstOfThreeMovesThirdIntoPlace) {
    World w;
    auto filter = w.ecs.GetFilter<QuibFilter<A>>();
    const QuibEnt first = w.WithA(1);
    w.WithA(2);
    w.WithA(3);
    w.a.Remove(first);
    // Value 3 takes the first place and 2 stays where it was; closing the gap by shifting would
    // have given 2, 3.
    EXPECT_EQ(w.Values(filter), (std::vector<int>{3, 2}));
}

TEST(QuibFilter, EmptyFilterAnswers) {
    World w;
    auto filter = w.ecs.GetFilter<QuibFilter<A>>();
    // Starts with a non-default handle, so the check below can tell that a failed TryGetAny resets
    // its output and does not just leave it alone.
    QuibEnt any{5, 5};
    EXPECT_FALSE(filter.TryGetAny(any));
    EXPECT_EQ(any, QuibEnt{});
    try {
        filter.GetAny();
        FAIL();
    } catch (const Quib::Error& e) {
        EXPECT_STREQ(e.what(), "filter is empty");
    }
    const QuibEnt e = w.WithA(1);
    EXPECT_TRUE(filter.TryGetAny(any));
    EXPECT_EQ(any, e);
}

TEST(QuibFilter, UnboundFilterThrowsAndEnumeratorChecksItsCursor) {
    QuibFilter<A, B> unbound;
    EXPECT_FALSE(unbound.IsBound());
    try {
        unbound.IsEmpty();
        FAIL();
    } catch (const Quib::Error& e) {
        EXPECT_NE(std::string(e.what()).find("field not injected: QuibFilter<"), std::string::npos)
            << e.what();
    }
    World w;
    w.WithA(1);
    auto filter = w.ecs.GetFilter<QuibFilter<A>>();
    auto it = filter.GetEnumerator();
    // Current is valid only after a MoveNext that returned true. With one member, it throws here
    // before the first step and again below, once the second step has run past the end.
    EXPECT_THROW(it.Current(), Quib::Error);
    EXPECT_TRUE(it.MoveNext());
    EXPECT_FALSE(it.MoveNext());
    EXPECT_THROW(it.Current(), Quib::Error);
}

TEST(QuibFilter, LoopLeftByExceptionClosesIterationAndApplies) {
    World w;
    auto filter = w.ecs.GetFilter<QuibFilter<A>>();
    w.WithA(1);
    try {
        for (QuibEnt x : filter) {
            // Queued, since the loop is open. The exception then unwinds the loop, which must
            // close the iteration and apply the removal just as a normal end would.
            w.a.Remove(x);
            throw std::runtime_error("boom");
        }
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(filter.IsEmpty());
    w.WithA(2);
    // An iteration left open would keep this new member in the queue and the count at 0.
    EXPECT_EQ(filter.Count(), 1);
}

TEST(QuibFilter, RefillsAfterWorldClear) {
    World w;
    auto filter = w.ecs.GetFilter<QuibFilter<A>::Exc<B>>();
    w.WithA(1);
    w.ecs.Clear();
    EXPECT_TRUE(filter.IsEmpty());
    // The same filter object is used across the clear: it must go on following the pools, both for
    // A joining and for the excluded B arriving.
    const QuibEnt e = w.WithA(2);
    EXPECT_EQ(w.Values(filter), (std::vector<int>{2}));
    w.b.Add(e);
    EXPECT_TRUE(filter.IsEmpty());
}

} // namespace
