#include "framework/Ecs/QuibEntities.h"

#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Quib::QuibEnt;
using Quib::QuibEntities;

// Ids come back last-released-first, new ones count up, and the limit every id stays below doubles from
// the base capacity as new ids need it; a clear restarts ids from 0 and keeps the limit.
TEST(QuibEntities, IdsReusedLastReleasedFirstBelowADoublingLimit) {
    QuibEntities store(2);
    const QuibEnt a = store.Create();
    const QuibEnt b = store.Create();
    const QuibEnt c = store.Create();
    EXPECT_EQ(a.Id, 0);
    EXPECT_EQ(b.Id, 1);
    EXPECT_EQ(c.Id, 2);
    EXPECT_EQ(store.IdLimit(), 4);
    store.Destroy(a);
    store.Destroy(c);
    struct Step {
        int id, limit;
    };
    const Step steps[] = {{2, 4}, {0, 4}, {3, 4}, {4, 8}, {5, 8}};
    for (const auto& s : steps) {
        const QuibEnt e = store.Create();
        EXPECT_EQ(e.Id, s.id);
        EXPECT_EQ(store.IdLimit(), s.limit) << s.id;
        EXPECT_TRUE(store.IsAlive(e));
    }
    EXPECT_FALSE(store.IsAlive(a)); // its id lives on under a new generation
    EXPECT_EQ(store.HandleOf(0).Gen, a.Gen + 2);
    EXPECT_EQ(store.AliveCount(), 6);

    store.Clear();
    EXPECT_FALSE(store.IsAlive(b));
    EXPECT_EQ(store.Create().Id, 0);
    EXPECT_EQ(store.Create().Id, 1);
    EXPECT_EQ(store.IdLimit(), 8);
}

// Room for so many alive at once: making them asks the heap for nothing and their ids stay below the
// limit, which never shrinks; one more than that doubles it as before.
TEST(QuibEntities, ReservedRoomCoversTheIdsOfThatManyAlive) {
    QuibEntities store(2);
    store.Destroy(store.Create());
    store.Reserve(100);
    store.Reserve(10);
    EXPECT_EQ(store.IdLimit(), 100);
    std::vector<QuibEnt> made;
    made.reserve(101);
    const auto before = TestSupport::AllocationCount();
    for (int i = 0; i < 100; ++i)
        made.push_back(store.Create());
    EXPECT_EQ(TestSupport::AllocationCount(), before);
    EXPECT_EQ(made.front().Id, 0);
    EXPECT_EQ(made.back().Id, 99);
    EXPECT_EQ(store.IdLimit(), 100);
    made.push_back(store.Create());
    EXPECT_EQ(made.back().Id, 100);
    EXPECT_EQ(store.IdLimit(), 200);
    for (const QuibEnt e : made)
        EXPECT_TRUE(store.IsAlive(e));
    EXPECT_EQ(store.AliveCount(), 101);
}

} // namespace
