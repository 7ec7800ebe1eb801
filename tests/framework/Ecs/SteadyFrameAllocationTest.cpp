#include "framework/Ecs/QuibEcs.h"
#include "framework/Pools/QuibPoolsContext.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Quib::QuibEnt;

struct Pos : Quib::Comp {
    int X = 0;
};
struct Hit : Quib::Comp {};
struct MoveEv : Quib::Signal {
    QuibEnt Ent;
};
struct EndEv : Quib::NfSignal {
    int Frame = 0;
};

// A frame of storage work: signals written, read and consumed, a filter iterated while components come and
// go and entities are made and destroyed, then the frame-end step.
// The handles are taken once, as injection does.
struct Fields {
    Quib::QuibEcs& ecs;
    Quib::QuibPoolsContext& pools;
    Quib::IQuibSignalWrite<MoveEv> write = pools.GetSignalWrite<MoveEv>();
    Quib::IQuibSignalRead<MoveEv> read = pools.GetSignalRead<MoveEv>();
    Quib::IQuibNfSignalWrite<EndEv> nfWrite = pools.GetNfSignalWrite<EndEv>();
    Quib::IQuibNfSignalRead<EndEv> nfRead = pools.GetNfSignalRead<EndEv>();
    Quib::IQuibCompFull<Pos> pos = ecs.GetCompFull<Pos>();
    Quib::IQuibCompFull<Hit> hit = ecs.GetCompFull<Hit>();
    Quib::QuibFilter<Pos>::Exc<Hit> moving = ecs.GetFilter<Quib::QuibFilter<Pos>::Exc<Hit>>();
};

int Frame(Fields& f, int frame) {
    auto& [ecs, pools, write, read, nfWrite, nfRead, pos, hit, moving] = f;
    int sum = 0;
    for (QuibEnt e : moving) {
        pos.Get(e).X += 1;
        write.Add().Ent = e;
    }
    for (MoveEv& ev : read) {
        if (pos.Get(ev.Ent).X % 3 == 0) {
            hit.Add(ev.Ent);
            read.Remove();
        }
    }
    for (MoveEv& ev : read)
        if (hit.TryRemove(ev.Ent)) sum += 1;
    for (QuibEnt e : moving)
        if (pos.Get(e).X % 5 == 0) {
            ecs.DestroyEnt(e);
            pos.Add(ecs.CreateEnt()).X = 1;
        }
    for (EndEv& ev : nfRead)
        sum += ev.Frame;
    nfWrite.AddNf().Frame = frame;
    pools.OnNextFrame();
    return sum;
}

TEST(SteadyFrame, StorageWorkAllocatesNothingOnceWarm) {
    Quib::QuibEcs ecs;
    Quib::QuibPoolsContext pools;
    Fields f{ecs, pools};
    for (int i = 0; i < 64; ++i)
        f.pos.Add(ecs.CreateEnt()).X = i;
    int frame = 0;
    for (; frame < 50; ++frame)
        Frame(f, frame);
    const auto before = TestSupport::AllocationCount();
    int sum = 0;
    for (; frame < 150; ++frame)
        sum += Frame(f, frame);
    EXPECT_EQ(TestSupport::AllocationCount() - before, 0u);
    EXPECT_GT(sum, 0);
}

// A rare component (a turret's bullet, one or two alive at a time) gets room for its few members and for
// whatever entity ids there are: it comes and goes on the entities made last, during a walk of its filter
// too, without the heap.
TEST(SteadyFrame, ARareComponentsReservedRoomTakesAnyEntity) {
    Quib::QuibEcs ecs;
    Quib::QuibPoolsContext pools;
    Fields f{ecs, pools};
    std::vector<QuibEnt> crowd;
    for (int i = 0; i < 300; ++i)
        crowd.push_back(ecs.CreateEnt());
    f.hit.Reserve(2);
    f.hit.ReserveIds();
    const auto hits = ecs.GetFilter<Quib::QuibFilter<Hit>>();
    hits.Reserve(2);
    hits.ReserveIds();
    const auto before = TestSupport::AllocationCount();
    for (int round = 0; round < 3; ++round) {
        f.hit.Add(crowd.back());
        f.hit.Add(crowd[crowd.size() - 2]);
        for (QuibEnt e : hits)
            f.hit.Remove(e);
        EXPECT_TRUE(hits.IsEmpty());
    }
    EXPECT_EQ(TestSupport::AllocationCount() - before, 0u);
}

// Room made for entities before they come: with the world's room for them first, a component's and a
// filter's room covers every id they take. A filter given room for its members alone still queues the
// changes made in a loop over it, and applies them at the loop's end.
TEST(SteadyFrame, EntitiesReservedBeforeTheirComponentsAreMadeWithoutTheHeap) {
    Quib::QuibEcs ecs;
    Quib::QuibPoolsContext pools;
    Fields f{ecs, pools};
    ecs.ReserveEnts(500);
    f.pos.Reserve(500);
    f.pos.ReserveIds();
    f.moving.Reserve(500, 0);
    f.moving.ReserveIds();
    const auto before = TestSupport::AllocationCount();
    for (int i = 0; i < 500; ++i)
        f.pos.Add(ecs.CreateEnt()).X = i;
    EXPECT_EQ(TestSupport::AllocationCount() - before, 0u);
    EXPECT_EQ(f.moving.Count(), 500);
    for (QuibEnt e : f.moving) {
        f.hit.Add(e);
        EXPECT_EQ(f.moving.Count(), 500);
    }
    EXPECT_EQ(f.moving.Count(), 0);
}

} // namespace
