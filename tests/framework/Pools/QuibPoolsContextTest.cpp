/*
 * Checks that every handle asked of one pools context for the same type reaches the same pool,
 * whichever access came first, and that a handle without a pool throws. A type picks its kind of
 * pool through its base struct, and the concepts turn a wrong pairing into a build failure. The
 * tests call the frame end and the clear by hand, which lets them tell the lifetimes of signals,
 * next-frame signals and data apart.
 */
#include "framework/Pools/QuibPoolsContext.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct Cmd : Quib::Signal {
    int V = 0;
};
struct Later : Quib::NfSignal {
    int V = 0;
};
struct Rec : Quib::Data {
    int V = 0;
};
// Has both signal bases, so neither accessor may take it; otherwise one type could end up with two
// pools.
struct Both : Quib::Signal, Quib::NfSignal {};

// One pool kind per type is a compile-time rule.
template <class T>
concept CanReadSignal = requires(Quib::QuibPoolsContext& p) {
    p.GetSignalRead<T>();
};
template <class T>
concept CanReadNf = requires(Quib::QuibPoolsContext& p) {
    p.GetNfSignalRead<T>();
};
// The accessors must refuse a type in their constraints. An error inside their bodies would stop
// the build instead of making the concept false.
static_assert(CanReadSignal<Cmd> && !CanReadSignal<Later> && !CanReadSignal<Rec> && !CanReadSignal<Both>);
static_assert(CanReadNf<Later> && !CanReadNf<Cmd> && !CanReadNf<Both>);

TEST(QuibPoolsContext, ReaderAskedBeforeWriterSharesItsPool) {
    Quib::QuibPoolsContext pools;
    auto read = pools.GetSignalRead<Cmd>();
    Quib::IQuibSignalWrite<Cmd> write;
    pools.Get(write);
    write.Add().V = 4;
    EXPECT_EQ(read.GetAny().V, 4);
    EXPECT_EQ(pools.GetSignalRead<Cmd>(), read);
    // The read request alone created the pool and the write handle joined it, so the count is 1,
    // not 2.
    EXPECT_EQ(pools.PoolsCount(), 1);
}

TEST(QuibPoolsContext, EveryAccessOfOneTypeReachesOnePool) {
    Quib::QuibPoolsContext pools;
    auto nfWrite = pools.GetNfSignalWrite<Later>();
    Quib::IQuibNfSignalRead<Later> nfRead;
    pools.Get(nfRead);
    Quib::IQuibDataFull<Rec> full;
    pools.Get(full);
    Quib::IQuibDataGet<Rec> getter = pools.GetDataGetter<Rec>();
    // Four handles but two types, so two pools.
    EXPECT_EQ(pools.PoolsCount(), 2);

    nfWrite.AddNf().V = 1;
    Quib::QuibDataPtr ptr;
    full.Add(ptr).V = 2;
    EXPECT_TRUE(nfRead.IsEmpty());
    pools.OnNextFrame();
    EXPECT_EQ(nfRead.GetAny().V, 1);
    EXPECT_EQ(getter.Get(ptr).V, 2); // data survives the frame end

    pools.Clear();
    EXPECT_TRUE(nfRead.IsEmpty());
    EXPECT_TRUE(getter.IsEmpty());
    // A pointer from before the clear must be refused, or it could reach a record added later.
    EXPECT_FALSE(getter.IsPtrValid(ptr));
    full.Add().V = 3; // handles stay good after a clear
    EXPECT_EQ(getter.Count(), 1);
}

TEST(QuibPoolsContext, FrameEndWithNoPoolsDoesNothing) {
    Quib::QuibPoolsContext pools;
    pools.OnNextFrame();
    pools.Clear();
    EXPECT_EQ(pools.PoolsCount(), 0);
}

TEST(AccessHandles, UnboundHandleThrowsNamingItsKindAndType) {
    // Returns a marker text when nothing is thrown, so a missing error shows up as a plain string
    // mismatch.
    auto message = [](auto&& f) {
        try {
            f();
        } catch (const Quib::Error& e) {
            return std::string(e.what());
        }
        return std::string("<no error>");
    };
    Quib::IQuibSignalRead<Cmd> read;
    Quib::IQuibSignalWrite<Cmd> write;
    Quib::IQuibNfSignalRead<Later> nfRead;
    Quib::IQuibNfSignalWrite<Later> nfWrite;
    Quib::IQuibDataFull<Rec> full;
    EXPECT_FALSE(read.IsBound());
    EXPECT_EQ(message([&] { read.IsEmpty(); }), "field not injected: IQuibSignalRead<Cmd>");
    EXPECT_EQ(message([&] { write.Add(); }), "field not injected: IQuibSignalWrite<Cmd>");
    EXPECT_EQ(message([&] { nfRead.GetAny(); }), "field not injected: IQuibNfSignalRead<Later>");
    EXPECT_EQ(message([&] { nfWrite.AddNf(); }), "field not injected: IQuibNfSignalWrite<Later>");
    // Iteration goes through the reading part of the full handle, so the message names
    // IQuibDataGet.
    EXPECT_EQ(message([&] {
                  for (auto& r : full)
                      (void)r;
              }),
              "field not injected: IQuibDataGet<Rec>");
}

TEST(AccessHandles, BindAttachesTheGivenPool) {
    Quib::QuibSignalPool<Cmd> pool;
    Quib::SignalRead<Cmd> read;
    Quib::SignalWrite<Cmd> write;
    read.Bind(pool);
    write.Bind(pool);
    write.Add().V = 9;
    int sum = 0;
    for (Cmd& c : read)
        sum += c.V;
    EXPECT_EQ(sum, 9);
    EXPECT_TRUE(read.IsBound());
}

} // namespace
