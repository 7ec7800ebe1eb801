#include "framework/Ecs/QuibEcs.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Quib::QuibEnt;
using Quib::QuibFilter;

struct A : Quib::Comp {
    int V = 0;
};
struct B : Quib::Comp {
    int W = 0;
};
struct C : Quib::Comp {};

struct World {
    Quib::QuibEcs ecs;
    Quib::IQuibCompFull<A> a = ecs.GetCompFull<A>();
    Quib::IQuibCompFull<B> b = ecs.GetCompFull<B>();
    Quib::QuibFilter<A> filter = ecs.GetFilter<QuibFilter<A>>();

    QuibEnt WithA(int v) {
        const QuibEnt e = ecs.CreateEnt();
        a.Add(e).V = v;
        return e;
    }
    std::vector<int> Values() {
        std::vector<int> out;
        for (auto [e, x] : filter.Each(a)) {
            EXPECT_EQ(&x, &a.Get(e));
            out.push_back(x.V);
        }
        return out;
    }
    std::int32_t OpenIterations() const { return filter.CorePtr()->OpenIterations(); }
};

TEST(QuibFilterEach, HandsOutEachMemberWithItsOwnComponents) {
    World w;
    auto ab = w.ecs.GetFilter<QuibFilter<A, B>>();
    for (int i = 0; i < 5; ++i) {
        const QuibEnt e = w.WithA(i);
        if (i % 2 == 0) w.b.Add(e).W = 10 * i;
    }
    w.a.Remove(w.ecs.GetFilter<QuibFilter<A, B>>().GetAny()); // a removal moves the last member in
    std::vector<std::pair<int, int>> seen;
    for (auto [e, y, x] : ab.Each(w.b, w.a)) { // any order of the included pools
        EXPECT_EQ(&x, &w.a.Get(e));
        EXPECT_EQ(&y, &w.b.Get(e));
        x.V += 100; // writes land in the pool
        seen.emplace_back(x.V, y.W);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{104, 40}, {102, 20}}));
    EXPECT_EQ(w.Values(), (std::vector<int>{104, 1, 102, 3}));
    EXPECT_EQ(w.OpenIterations(), 0);
}

// Changes made during the iteration: members that lost a component are passed over (their slot may
// already hold another entity's component), the rest are visited with their own; the queue applies at the
// outermost end as for any iteration.
TEST(QuibFilterEach, ChangesDuringIterationNeverHandOutAnotherEntitysComponent) {
    struct Case {
        const char* name;
        std::function<void(World&, std::vector<QuibEnt>&)> act; // run once, at the first member
        std::vector<int> visited, after;
    };
    const Case cases[] = {
        {"remove from a later member", [](World& w, auto& e) { w.a.Remove(e[2]); }, {1, 2}, {1, 2}},
        {"a new entity takes the slot a later member released",
         [](World& w, auto& e) {
             w.a.Remove(e[2]);
             w.WithA(9);
         },
         {1, 2},
         {1, 2, 9}},
        {"remove and re-add",
         [](World& w, auto& e) {
             w.a.Remove(e[1]);
             w.a.Add(e[1]).V = 7;
         },
         {1, 7, 3},
         {1, 3, 7}},
        {"destroy a later member and reuse its id",
         [](World& w, auto& e) {
             w.ecs.DestroyEnt(e[1]);
             w.WithA(8);
         },
         {1, 3},
         {1, 3, 8}},
        {"world clear", [](World& w, auto&) { w.ecs.Clear(); }, {1}, {}},
        {"a change unrelated to the filter", [](World& w, auto& e) { w.b.Add(e[2]); }, {1, 2, 3}, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        World w;
        std::vector<QuibEnt> e{w.WithA(1), w.WithA(2), w.WithA(3)};
        std::vector<int> visited;
        bool done = false;
        for (auto [x, comp] : w.filter.Each(w.a)) {
            if (!done) {
                done = true;
                c.act(w, e);
            }
            visited.push_back(comp.V);
            EXPECT_TRUE(!w.a.Has(x) || &comp == &w.a.Get(x)) << c.name; // the first may go in a clear
        }
        EXPECT_EQ(visited, c.visited) << c.name;
        EXPECT_EQ(w.Values(), c.after) << c.name;
    }
}

// Members whose components lie side by side are walked by stepping along them; wherever that stops (a
// removal moved a member in, churn reordered the slots, a pool chunk ends, members were added after a
// walk) each member must still come with exactly its own components, in the filter's order.
TEST(QuibFilterEach, EveryLayoutHandsOutTheMembersOwnComponentsInFilterOrder) {
    struct Case {
        const char* name;
        int count;
        std::function<void(World&, std::vector<QuibEnt>&)> reshape;
    };
    auto walk = [](World& w) {
        for (auto [e, x] : w.filter.Each(w.a))
            (void)x;
    };
    const Case cases[] = {
        {"side by side", 100, [](World&, auto&) {}},
        {"over several pool chunks", 10'000, [](World&, auto&) {}},
        {"a removal moves the last member in", 100, [](World& w, auto& e) { w.a.Remove(e[50]); }},
        {"churn reversed every other slot", 200,
         [](World& w, auto& e) {
             for (std::size_t i = 0; i < e.size(); i += 2)
                 w.a.Remove(e[i]);
             for (std::size_t i = e.size(); i > 0; i -= 2)
                 w.a.Add(e[i - 2]).V = 1000 + static_cast<int>(i);
         }},
        {"members added after a walk", 100,
         [&walk](World& w, auto&) {
             walk(w);
             for (int i = 0; i < 100; ++i)
                 w.WithA(500 + i);
         }},
        {"members removed after a walk", 100,
         [&walk](World& w, auto& e) {
             walk(w);
             for (const std::size_t i : {98u, 3u, 40u})
                 w.a.Remove(e[i]);
             w.WithA(7);
         }},
    };
    for (const auto& c : cases) {
        World w;
        auto ab = w.ecs.GetFilter<QuibFilter<A, B>>();
        std::vector<QuibEnt> e;
        for (int i = 0; i < c.count; ++i) {
            e.push_back(w.WithA(i));
            if (i % 7 != 0) w.b.Add(e.back()).W = i; // the pair filter skips every seventh
        }
        c.reshape(w, e);
        std::vector<QuibEnt> plain, each;
        for (QuibEnt x : w.filter)
            plain.push_back(x);
        for (auto [x, comp] : w.filter.Each(w.a)) {
            ASSERT_EQ(&comp, &w.a.Get(x)) << c.name;
            each.push_back(x);
        }
        EXPECT_EQ(each, plain) << c.name;
        plain.clear();
        each.clear();
        for (QuibEnt x : ab)
            plain.push_back(x);
        for (auto [x, y, z] : ab.Each(w.b, w.a)) {
            ASSERT_EQ(&y, &w.b.Get(x)) << c.name;
            ASSERT_EQ(&z, &w.a.Get(x)) << c.name;
            each.push_back(x);
        }
        EXPECT_EQ(each, plain) << c.name;
    }
}

// Changes inside long walks: the pool growing new chunks under the loop, a nested walk of the same filter,
// and a change queued by a nested walk, which the outer one then respects.
TEST(QuibFilterEach, LongWalksSurviveGrowthNestingAndNestedChanges) {
    World w;
    std::vector<QuibEnt> e;
    for (int i = 0; i < 100; ++i)
        e.push_back(w.WithA(i));

    int visited = 0;
    A* first = nullptr;
    for (auto [x, comp] : w.filter.Each(w.a)) {
        if (!first) {
            first = &comp;
            for (int i = 0; i < 20'000; ++i) // several new chunks for the pool
                w.WithA(-1);
        }
        ASSERT_EQ(&comp, &w.a.Get(x));
        ++visited;
    }
    EXPECT_EQ(visited, 100);
    EXPECT_EQ(first, &w.a.Get(e[0])); // the slot did not move
    EXPECT_EQ(w.filter.Count(), 20'100);
    w.ecs.Clear();
    e.clear();
    for (int i = 0; i < 100; ++i)
        e.push_back(w.WithA(i));

    std::vector<int> outer, inner;
    for (auto [x, comp] : w.filter.Each(w.a)) {
        outer.push_back(comp.V);
        if (comp.V != 50) continue;
        for (auto [y, c2] : w.filter.Each(w.a)) {
            ASSERT_EQ(&c2, &w.a.Get(y));
            inner.push_back(c2.V);
        }
        w.a.Remove(e[70]);
        w.WithA(1000); // takes the slot e[70] gave up
        EXPECT_EQ(w.OpenIterations(), 1);
    }
    std::vector<int> all(100), allBut70;
    for (int i = 0; i < 100; ++i) {
        all[static_cast<std::size_t>(i)] = i;
        if (i != 70) allBut70.push_back(i);
    }
    EXPECT_EQ(inner, all);
    EXPECT_EQ(outer, allBut70);
    EXPECT_EQ(w.filter.Count(), 100);
    EXPECT_EQ(w.OpenIterations(), 0);
}

TEST(QuibFilterEach, OpenedWhileChangesAreQueuedTakesTheCheckedPath) {
    World w;
    const std::vector<QuibEnt> e{w.WithA(1), w.WithA(2), w.WithA(3)};
    std::vector<int> inner;
    for (QuibEnt outer : w.filter) {
        if (outer != e[0]) continue;
        w.a.Remove(e[1]);
        w.WithA(9); // reuses the slot of e[1]'s component
        for (auto [x, comp] : w.filter.Each(w.a))
            inner.push_back(comp.V);
        EXPECT_EQ(w.OpenIterations(), 1);
    }
    EXPECT_EQ(inner, (std::vector<int>{1, 3}));
    EXPECT_EQ(w.Values(), (std::vector<int>{1, 3, 9}));
}

TEST(QuibFilterEach, LoopLeftEarlyClosesIterationAndApplies) {
    World w;
    w.WithA(1);
    w.WithA(2);
    for (auto [x, comp] : w.filter.Each(w.a)) {
        w.a.Remove(x);
        break;
    }
    EXPECT_EQ(w.OpenIterations(), 0);
    EXPECT_EQ(w.Values(), (std::vector<int>{2}));
}

// The filter keeps each member's component as a 32-bit offset from its pool's first chunk; a component
// beyond that reach either way marks the core spread, whose loops take the checked path.
TEST(QuibFilterEach, SlotOffsetsReachTwoGibibytesEitherWay) {
    struct Case {
        std::int64_t delta;
        bool fits;
    };
    const Case cases[] = {
        {8, true},
        {-16, true},
        {0x7fffffff, true},
        {-0x80000000LL, true},
        {0x80000000LL, false},
        {-0x80000001LL, false},
        {std::int64_t{1} << 40, false},
    };
    const std::uintptr_t base = std::uintptr_t{1} << 44;
    for (const auto& c : cases) {
        std::int32_t offset = 0;
        const bool fits =
            Quib::QuibFilterCore::OffsetOf(base, base + static_cast<std::uintptr_t>(c.delta), offset);
        EXPECT_EQ(fits, c.fits) << c.delta;
        if (c.fits) {
            EXPECT_EQ(offset, c.delta);
        }
    }
}

TEST(QuibFilterEach, MisuseRaisesItsError) {
    struct Case {
        const char* name;
        std::function<void(World&)> act;
        std::string message;
    };
    const Case cases[] = {
        {"a pool the filter does not include", [](World& w) { (void)w.filter.Each(w.b); },
         "filter does not include B"},
        {"an unbound component handle",
         [](World& w) {
             Quib::IQuibCompGet<A> unbound;
             (void)w.filter.Each(unbound);
         },
         "field not injected: IQuibCompGet<A>"},
        {"an unbound filter",
         [](World& w) {
             QuibFilter<A> unbound;
             (void)unbound.Each(w.a);
         },
         "field not injected: QuibFilter<"},
    };
    for (const auto& c : cases) {
        World w;
        w.WithA(1);
        try {
            c.act(w);
            ADD_FAILURE() << c.name;
        } catch (const Quib::Error& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << c.name << ": " << e.what();
        }
        EXPECT_EQ(w.OpenIterations(), 0) << c.name;
    }
}

} // namespace
