/*
 * Tests the entity world, its component pools and filters, and the handles that give access to
 * them. Most cases turn on the generation in a handle: an id comes back after a destroy or a
 * clear, and older handles with that id must read as dead everywhere. Pools and filters are
 * obtained from the world and follow its changes, so destroying an entity also takes its component
 * out of them. Misuse is checked by the exact error text.
 */
#include "framework/Ecs/QuibEcs.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using Quib::QuibEnt;

struct Pos : Quib::Comp {
    int X = 0;
};
struct Tag : Quib::Comp {};

// Gives back a marker text when nothing is thrown, so a missing error shows up as an ordinary
// mismatch.
std::string MessageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const Quib::Error& e) {
        return e.what();
    }
    return "<no error>";
}

TEST(QuibEcs, IdsAreReusedAndGenerationsMoveOn) {
    Quib::QuibEcs ecs;
    const QuibEnt first = ecs.CreateEnt();
    EXPECT_EQ(first.ToString(), "0-1");
    ecs.DestroyEnt(first);
    const QuibEnt again = ecs.CreateEnt();
    // Creating and destroying each move the generation on by one: 1 while first lives, 2 once it
    // is destroyed, 3 for the new owner of id 0.
    EXPECT_EQ(again.ToString(), "0-3");
    EXPECT_FALSE(ecs.IsEntAlive(first));
    EXPECT_TRUE(ecs.IsEntAlive(again));

    const QuibEnt a = ecs.CreateEnt();
    const QuibEnt b = ecs.CreateEnt();
    ecs.DestroyEnt(a);
    ecs.DestroyEnt(b);
    EXPECT_EQ(ecs.CreateEnt().Id, b.Id); // last released first
    EXPECT_EQ(ecs.CreateEnt().Id, a.Id);
}

TEST(QuibEcs, LivenessOfOddHandles) {
    Quib::QuibEcs ecs;
    const QuibEnt e = ecs.CreateEnt();
    // In order: the default handle, generation 0, a negative id, an id far beyond those in use,
    // and the generation that e's id would have after being released. Each must give false without
    // reading out of range.
    const QuibEnt cases[] = {QuibEnt{}, QuibEnt{e.Id, 0}, QuibEnt{-1, 1}, QuibEnt{1000, 1}, QuibEnt{e.Id, 2}};
    for (const QuibEnt& c : cases)
        EXPECT_FALSE(ecs.IsEntAlive(c)) << c.ToString();
    ecs.DestroyEnt(QuibEnt{e.Id, 5}); // stale or foreign handles change nothing
    ecs.DestroyEnt(QuibEnt{-3, 1});
    EXPECT_TRUE(ecs.IsEntAlive(e));
}

TEST(QuibEcs, DestroyingFirstOfThreeMovesThirdIntoPlace) {
    Quib::QuibEcs ecs;
    auto pos = ecs.GetCompFull<Pos>();
    auto filter = ecs.GetFilter<Quib::QuibFilter<Pos>>();
    QuibEnt e[3];
    for (int i = 0; i < 3; ++i) {
        e[i] = ecs.CreateEnt();
        pos.Add(e[i]).X = i;
    }
    ecs.DestroyEnt(e[0]);
    std::vector<int> order;
    for (QuibEnt x : filter)
        order.push_back(pos.Get(x).X);
    // The last element fills the gap left by the first: 0, 1, 2 becomes 2, 1. Iteration order is
    // therefore not creation order after a removal.
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
    // This entity was just moved to the front, so its recorded position must have moved along; a
    // stale one would take out the wrong entry or none.
    ecs.DestroyEnt(e[2]);
    EXPECT_TRUE(ecs.IsEntAlive(e[1]));
    EXPECT_EQ(ecs.AliveCount(), 1);
    EXPECT_EQ(filter.GetAny(), e[1]);
}

TEST(QuibCompPool, MisuseMessagesAndNothingChanges) {
    Quib::QuibEcs ecs;
    auto pos = ecs.GetCompFull<Pos>();
    const QuibEnt e = ecs.CreateEnt();
    pos.Add(e).X = 5;
    const QuibEnt bare = ecs.CreateEnt();
    const QuibEnt dead = ecs.CreateEnt();
    ecs.DestroyEnt(dead);
    struct Case {
        const char* name;
        std::function<void()> act;
        std::string message;
    };
    // Dead entities are reported as not alive even where the component is missing too, so the life
    // check comes first. An empty optional has its own message.
    const Case cases[] = {
        {"add twice", [&] { pos.Add(e); }, e.ToString() + " already has Pos"},
        {"add to dead", [&] { pos.Add(dead); }, dead.ToString() + " is not alive"},
        {"get missing", [&] { pos.Get(bare); }, bare.ToString() + " does not have Pos"},
        {"remove missing", [&] { pos.Remove(bare); }, bare.ToString() + " does not have Pos"},
        {"remove from dead", [&] { pos.Remove(dead); }, dead.ToString() + " is not alive"},
        {"get none", [&] { pos.Get(std::optional<QuibEnt>{}); }, "ent is null"},
        {"add none", [&] { pos.Add(std::optional<QuibEnt>{}); }, "ent is null"},
        {"add-or-get none", [&] { pos.AddOrGet(std::optional<QuibEnt>{}); }, "ent is null"},
        {"remove none", [&] { pos.Remove(std::optional<QuibEnt>{}); }, "ent is null"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageOf(c.act), c.message) << c.name;
    EXPECT_EQ(pos.Get(e).X, 5);
    // Has and TryRemove answer false for an empty optional, where Get, Add, AddOrGet and Remove
    // throw.
    EXPECT_FALSE(pos.Has(std::optional<QuibEnt>{}));
    EXPECT_FALSE(pos.TryRemove(std::optional<QuibEnt>{}));
    EXPECT_FALSE(pos.TryRemove(bare));
    EXPECT_EQ(pos.AddOrGet(std::optional(e)).X, 5);
    EXPECT_TRUE(pos.TryRemove(std::optional(e)));
    EXPECT_FALSE(pos.Has(e));
    EXPECT_FALSE(pos.TryRemove(e));
}

TEST(QuibCompPool, StaleHandleDoesNotSeeNewEntitysComponent) {
    Quib::QuibEcs ecs;
    auto pos = ecs.GetCompFull<Pos>();
    const QuibEnt old = ecs.CreateEnt();
    pos.Add(old).X = 1;
    ecs.DestroyEnt(old);
    const QuibEnt fresh = ecs.CreateEnt();
    ASSERT_EQ(fresh.Id, old.Id);
    pos.Add(fresh).X = 2;
    // Both handles share an id, so looking up the pool by id alone would hand the new component to
    // the old handle. The generation must match as well.
    EXPECT_FALSE(pos.Has(old));
    EXPECT_TRUE(pos.Has(fresh));
    EXPECT_EQ(pos.AddOrGet(fresh).X, 2);
    // The world returns the same getter each time for one component type.
    EXPECT_EQ(ecs.GetCompGetter<Pos>(), ecs.GetCompGetter<Pos>());
}

TEST(QuibCompPool, ReferencesSurviveGrowthAndNewComponentIsDefault) {
    Quib::QuibEcs ecs;
    auto pos = ecs.GetCompFull<Pos>();
    const QuibEnt first = ecs.CreateEnt();
    Pos& ref = pos.Add(first);
    ref.X = 9;
    for (int i = 0; i < 200; ++i)
        pos.Add(ecs.CreateEnt()).X = i;
    // After 200 more components the address is unchanged, so growth must not relocate existing
    // ones. Callers may hold a reference while adding to the same pool.
    EXPECT_EQ(&ref, &pos.Get(first));
    pos.Remove(first);
    const QuibEnt other = ecs.CreateEnt();
    EXPECT_EQ(pos.Add(other).X, 0); // slot reused, contents reset
}

// Mended fault: after a world clear, handles taken before it read as dead and take no components.
TEST(QuibEcs, ClearKillsOldHandlesAndRestartsIds) {
    Quib::QuibEcs ecs;
    auto pos = ecs.GetCompFull<Pos>();
    auto filter = ecs.GetFilter<Quib::QuibFilter<Pos>>();
    const QuibEnt a = ecs.CreateEnt();
    const QuibEnt b = ecs.CreateEnt();
    // Leaves a released id behind before the clear. If that list of free ids survived, the first
    // new entity could get id 2 instead of 0.
    ecs.DestroyEnt(ecs.CreateEnt());
    pos.Add(a);
    pos.Add(b);
    ecs.Clear();
    EXPECT_TRUE(filter.IsEmpty());
    EXPECT_EQ(ecs.AliveCount(), 0);
    for (QuibEnt e : {a, b}) {
        EXPECT_FALSE(ecs.IsEntAlive(e));
        EXPECT_FALSE(pos.Has(e));
        EXPECT_EQ(MessageOf([&] { pos.Add(e); }), e.ToString() + " is not alive");
    }
    const QuibEnt n0 = ecs.CreateEnt();
    const QuibEnt n1 = ecs.CreateEnt();
    EXPECT_EQ(n0.Id, 0);
    EXPECT_EQ(n1.Id, 1);
    // The id is 0 again, so the difference has to come from the generation: a clear restarts ids
    // but not generations.
    EXPECT_NE(n0, a);
    pos.Add(n1);
    EXPECT_EQ(filter.GetAny(), n1);
    EXPECT_FALSE(pos.Has(b)); // old handle of the same id stays dead
}

} // namespace

namespace {

// The binding check precedes every other one: a negative id and an empty optional still give the
// injection message. The text names IQuibCompGet even when the call is made through IQuibCompFull.
TEST(QuibCompHandles, UnboundHandleReportsMissingInjectionOnEveryUse) {
    Quib::IQuibCompFull<Pos> full;
    Quib::IQuibCompGet<Pos> get;
    EXPECT_FALSE(full.IsBound());
    const QuibEnt e{0, 1};
    const std::string message = "field not injected: IQuibCompGet<Pos>";
    const std::function<void()> uses[] = {
        [&] { get.Has(e); },       [&] { get.Has(QuibEnt{-1, 1}); },
        [&] { get.Get(e); },       [&] { get.Remove(e); },
        [&] { get.TryRemove(e); }, [&] { full.Add(e); },
        [&] { full.AddOrGet(e); }, [&] { full.Add(std::optional<QuibEnt>{}); },
    };
    for (const auto& use : uses)
        EXPECT_EQ(MessageOf(use), message);
    Quib::QuibEcs ecs;
    // Assigning a bound handle binds the field. The next Has then gives a plain false, since this
    // world has created no entity yet.
    full = ecs.GetCompFull<Pos>();
    EXPECT_TRUE(full.IsBound());
    EXPECT_FALSE(full.Has(e));
}

} // namespace
