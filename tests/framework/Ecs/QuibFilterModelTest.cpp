// Random sequences of world changes, made inside nested filter iterations, checked against a plain model:
// an iteration walks the membership it opened with, and once the outermost one closes the filter holds
// exactly the entities that have A and lack B.
#include "framework/Ecs/QuibEcs.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using Quib::QuibEnt;

struct A : Quib::Comp {
    int V = 0;
};
struct B : Quib::Comp {};

struct Model {
    Quib::QuibEcs ecs;
    Quib::IQuibCompFull<A> a = ecs.GetCompFull<A>();
    Quib::IQuibCompFull<B> b = ecs.GetCompFull<B>();
    Quib::QuibFilter<A>::Exc<B> filter = ecs.GetFilter<Quib::QuibFilter<A>::Exc<B>>();
    std::vector<QuibEnt> alive;
    std::mt19937 rng{12345};

    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    void RandomChange() {
        if (alive.empty() || (alive.size() < 40 && Roll(5) == 0)) {
            alive.push_back(ecs.CreateEnt());
            return;
        }
        const auto pick = static_cast<std::size_t>(Roll(static_cast<int>(alive.size())));
        const QuibEnt e = alive[pick];
        switch (Roll(5)) {
        case 0:
            ecs.DestroyEnt(e);
            alive.erase(alive.begin() + static_cast<std::ptrdiff_t>(pick));
            break;
        case 1:
        case 2:
            a.Has(e) ? a.Remove(e) : (void)(a.Add(e).V = Roll(100));
            break;
        default:
            b.Has(e) ? b.Remove(e) : (void)b.Add(e);
            break;
        }
    }

    std::vector<QuibEnt> Members() {
        std::vector<QuibEnt> out;
        for (QuibEnt e : filter)
            out.push_back(e);
        return out;
    }

    std::vector<QuibEnt> Expected() const {
        std::vector<QuibEnt> out;
        for (QuibEnt e : alive)
            if (a.Has(e) && !b.Has(e)) out.push_back(e);
        return out;
    }

    // Walks the filter making changes; returns the handles visited.
    std::vector<QuibEnt> Walk(int depth) {
        std::vector<QuibEnt> visited;
        bool nested = false;
        for (QuibEnt e : filter) {
            visited.push_back(e);
            for (int i = Roll(3); i > 0; --i)
                RandomChange();
            if (depth < 3 && !nested && Roll(4) == 0) {
                nested = true;
                const auto before = Members(); // nested: nothing applied yet
                EXPECT_EQ(Walk(depth + 1), before);
            }
        }
        return visited;
    }
};

TEST(QuibFilterModel, RandomChangesDuringNestedIterationMatchTheModel) {
    Model m;
    for (int round = 0; round < 300; ++round) {
        for (int i = m.Roll(4); i > 0; --i)
            m.RandomChange();
        const auto opened = m.Members();
        ASSERT_EQ(m.Walk(0), opened) << "round " << round;
        auto members = m.Members();
        auto expected = m.Expected();
        auto byId = [](QuibEnt x, QuibEnt y) { return x.Id < y.Id; };
        std::sort(members.begin(), members.end(), byId);
        std::sort(expected.begin(), expected.end(), byId);
        ASSERT_EQ(members, expected) << "round " << round;
    }
}

// The same random changes inside iterations that hand out components: each one handed out belongs to the
// member it comes with, even after slots were released and reused during the iteration.
TEST(QuibFilterModel, EachHandsOutOnlyTheMembersOwnComponents) {
    Model m;
    for (int round = 0; round < 300; ++round) {
        for (int i = m.Roll(4); i > 0; --i)
            m.RandomChange();
        for (auto [e, comp] : m.filter.Each(m.a)) {
            ASSERT_TRUE(m.a.Has(e)) << "round " << round;
            ASSERT_EQ(&comp, &m.a.Get(e)) << "round " << round;
            for (int i = m.Roll(3); i > 0; --i)
                m.RandomChange();
        }
        ASSERT_EQ(m.filter.Count(), static_cast<std::int32_t>(m.Expected().size())) << "round " << round;
    }
}

} // namespace
