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
