/*
 * Checks entity handles as plain values, in text, equality, order and hashing, and checks at
 * compile time how marker bases sort types into entry kinds.
 */
#include "framework/Ecs/QuibEnt.h"

#include "framework/Ecs/QuibEntryKinds.h"

#include <gtest/gtest.h>
#include <unordered_set>

namespace {

using Quib::QuibEnt;

struct SomeComp : Quib::Comp {
    int Value = 0;
};
struct SomeEv : Quib::Signal {};
struct SomeNf : Quib::NfSignal {};
struct SomeData : Quib::Data {};
// Two markers leave the kind ambiguous, so such a type counts as no entry at all, just like one
// without a marker.
struct TwoMarkers : Quib::Signal, Quib::NfSignal {};
struct NoMarker {};

// A wrong classification stops the build here rather than failing a test at run time.
static_assert(Quib::IsCompEntry<SomeComp> && !Quib::IsSignalEntry<SomeComp>);
static_assert(Quib::IsSignalEntry<SomeEv> && !Quib::IsNfSignalEntry<SomeEv>);
static_assert(Quib::IsNfSignalEntry<SomeNf> && !Quib::IsSignalEntry<SomeNf>);
static_assert(Quib::IsDataEntry<SomeData> && !Quib::IsCompEntry<SomeData>);
static_assert(!Quib::IsEntry<TwoMarkers> && !Quib::IsEntry<NoMarker>);

TEST(QuibEnt, DefaultIsNoEntityAndTextIsIdThenGen) {
    EXPECT_EQ(QuibEnt{}.Gen, 0);
    EXPECT_EQ((QuibEnt{3, 1}).ToString(), "3-1");
    EXPECT_EQ((QuibEnt{0, 12}).ToString(), "0-12");
}

TEST(QuibEnt, EqualityUsesBothFieldsOrderingGenFirst) {
    struct Case {
        QuibEnt a, b;
        bool equal, less;
    };
    // With equal generations the id decides: {2, 3} is not less than {1, 3}, because 2 is above 1.
    const Case cases[] = {
        {{1, 1}, {1, 1}, true, false},
        {{1, 1}, {1, 2}, false, true},
        {{5, 1}, {1, 2}, false, true}, // generation decides before id
        {{2, 3}, {1, 3}, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.ToString() << " " << c.b.ToString();
        EXPECT_EQ(c.a < c.b, c.less) << c.a.ToString() << " " << c.b.ToString();
    }
    // The repeated {1, 1} collapses while {1, 2} stays, so set membership depends on the
    // generation too.
    std::unordered_set<QuibEnt> set{{1, 1}, {1, 2}, {1, 1}};
    EXPECT_EQ(set.size(), 2u);
}

} // namespace
