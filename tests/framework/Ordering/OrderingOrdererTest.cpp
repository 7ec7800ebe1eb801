/*
 * Runs QuibOrderer::Order on hand-made catalogs and compares either the returned order or the text
 * of the error it raises. CatalogBuilder collects fields and hints per system, List gives the
 * listed and expected types, and the two message helpers turn a thrown error into a string.
 * Successful orders sit in one table whose rows run with verbose off and on. Cycles are expected
 * as QuibOrdererSortingException, while clashes between priority bands are expected as a plain
 * Quib::Error. The last tests check hint validation and the exception's text without running the
 * orderer.
 */
#include "framework/Common/Error.h"
#include "framework/Ordering/QuibOrderer.h"
#include "framework/Ordering/QuibOrdererSortingException.h"

#include <gtest/gtest.h>
#include <string>

namespace OrderingFixture {
// These structs stay empty because the tests use only their typeid. The band conflict messages
// print the qualified name, as in "OrderingFixture::A", so renaming the namespace or a struct
// breaks the expected texts.
struct A {};
struct B {};
struct C {};
struct D {};
struct E {};
struct X {}; // signals
struct Y {};
} // namespace OrderingFixture

namespace {

using namespace OrderingFixture;
using Quib::QuibFieldDesc;
using Quib::QuibOrderer;
using Quib::QuibOrderHints;
using Kind = QuibFieldDesc::EKind;
using Types = std::vector<std::type_index>;

// The pack expands in argument order, so List<B, A>() is the vector {B, A}. That order matters
// both as the listing passed in and as the result compared.
template <class... T> Types List() {
    return {std::type_index(typeid(T))...};
}

// Hand-made catalog: each entry adds one field or one hint to a system, in call order.
class CatalogBuilder {
public:
    template <class S, class Signal> CatalogBuilder& Field(Kind kind) {
        // Indexing creates the system's entry on first use, so a class never named in a builder
        // call has no entry. Fields keep call order, which the WritersInReaderFieldOrder row
        // relies on.
        _catalog[typeid(S)].Fields.push_back({kind, typeid(Signal)});
        // The chain hands back a reference to the builder it started from, often a temporary.
        // Tests store the result with plain auto, which copies it; binding it to a reference would
        // leave that reference dangling.
        return *this;
    }
    template <class S, class Signal> CatalogBuilder& Reads() { return Field<S, Signal>(Kind::SignalRead); }
    template <class S, class Signal> CatalogBuilder& Writes() { return Field<S, Signal>(Kind::SignalWrite); }
    template <class S> CatalogBuilder& Hints(const QuibOrderHints& hints) {
        auto& target = _catalog[typeid(S)].Hints;
        // Appending keeps hints from earlier calls for the same system and preserves their order,
        // which decides the outcome in the LastBandHintWins row.
        target.insert(target.end(), hints.All().begin(), hints.All().end());
        return *this;
    }
    const Quib::QuibSystemCatalog& Get() const { return _catalog; }

private:
    Quib::QuibSystemCatalog _catalog;
};

// Returns the full message of the expected sorting exception, and also checks that what() carries
// only the fixed short text. With no exception it records a failure and returns an empty string,
// so the caller's comparison fails as well.
std::string FullMessageOf(const Types& systems, const CatalogBuilder& catalog, bool verbose = false) {
    try {
        QuibOrderer::Order(systems, catalog.Get(), verbose);
    } catch (const Quib::QuibOrdererSortingException& error) {
        EXPECT_STREQ(error.what(), "failed to order, use editor tool menu to get more info");
        return error.GetFullMsg();
    }
    ADD_FAILURE() << "no sorting exception";
    return {};
}

std::string PlainMessageOf(const Types& systems, const CatalogBuilder& catalog) {
    try {
        QuibOrderer::Order(systems, catalog.Get(), false);
    } catch (const Quib::QuibOrdererSortingException& error) {
        // This handler stands ahead of the Quib::Error one so that a sorting exception cannot be
        // taken for a plain error. Control then falls out of the try block, so the failure below
        // is recorded too.
        ADD_FAILURE() << "sorting exception instead of a plain error";
    } catch (const Quib::Error& error) {
        return error.what();
    }
    ADD_FAILURE() << "no error";
    return {};
}

struct OrderCase {
    const char* name;
    Types listed;
    CatalogBuilder catalog;
    Types expected;
    // GoogleTest finds this overload by argument-dependent lookup and prints the case name for a
    // failing parameter instead of its raw bytes.
    friend void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }
};

class OrdererOrders : public testing::TestWithParam<OrderCase> {};

TEST_P(OrdererOrders, GivesExpectedOrder) {
    const OrderCase& c = GetParam();
    // Both calls must give the same order, since verbose may change how problems are reported but
    // not a successful result.
    EXPECT_EQ(QuibOrderer::Order(c.listed, c.catalog.Get(), false), c.expected);
    EXPECT_EQ(QuibOrderer::Order(c.listed, c.catalog.Get(), true), c.expected) << "verbose sanitizing";
}

// BeforeAll(n) gives priority n + 1, AfterAll(n) gives -(n + 1), and no band hint gives 0; higher
// priorities run first. In BeforeAllBands, C has 2, B has 1 and A has 0, hence C, B, A. In
// AfterAllBands, C has 0, B has -1 and A has -2, which again gives C, B, A. Listing order decides
// only between systems that nothing else separates.
INSTANTIATE_TEST_SUITE_P(
    Table, OrdererOrders,
    testing::Values(
        OrderCase{"Empty", {}, {}, {}},
        // One class is returned as is, even one that reads what it writes.
        OrderCase{"OneClass", List<A>(), CatalogBuilder().Reads<A, X>().Writes<A, X>(), List<A>()},
        OrderCase{"IndependentKeepListing", List<A, B, C>(), {}, List<A, B, C>()},
        OrderCase{"WriterMovesBeforeReader", List<A, B>(), CatalogBuilder().Reads<A, X>().Writes<B, X>(),
                  List<B, A>()},
        OrderCase{"TwoWritersKeepListingBeforeReader", List<A, B, C>(),
                  CatalogBuilder().Reads<A, X>().Writes<C, X>().Writes<B, X>(), List<B, C, A>()},
        // Writers are visited in the reader's field order, not in their own listing order.
        OrderCase{"WritersInReaderFieldOrder", List<A, B, C>(),
                  CatalogBuilder().Reads<A, X>().Reads<A, Y>().Writes<C, X>().Writes<B, Y>(),
                  List<C, B, A>()},
        OrderCase{"TransitiveWriters", List<A, B, C>(),
                  CatalogBuilder().Reads<A, X>().Writes<B, X>().Reads<B, Y>().Writes<C, Y>(),
                  List<C, B, A>()},
        OrderCase{"NextFrameFieldsSetNoOrder", List<A, B>(),
                  CatalogBuilder()
                      .Field<A, X>(Kind::NfSignalRead)
                      .Field<B, X>(Kind::NfSignalWrite)
                      .Field<A, Y>(Kind::DataGet)
                      .Field<B, Y>(Kind::DataFull)
                      .Field<A, C>(Kind::Service),
                  List<A, B>()},
        OrderCase{"AfterHint", List<A, B>(), CatalogBuilder().Hints<A>(QuibOrderHints().After<B>()),
                  List<B, A>()},
        OrderCase{"BeforeHint", List<A, B>(), CatalogBuilder().Hints<B>(QuibOrderHints().Before<A>()),
                  List<B, A>()},
        OrderCase{"AfterHintBringsUnlistedClass", List<A, B>(),
                  CatalogBuilder().Hints<B>(QuibOrderHints().After<C>()), List<A, C, B>()},
        OrderCase{"BeforeHintBringsUnlistedClass", List<A, B>(),
                  CatalogBuilder().Hints<A>(QuibOrderHints().Before<C>()), List<A, B, C>()},
        OrderCase{
            "BeforeAllBands", List<A, B, C>(),
            CatalogBuilder().Hints<B>(QuibOrderHints().BeforeAll(0)).Hints<C>(QuibOrderHints().BeforeAll(1)),
            List<C, B, A>()},
        // D writes what the before-all B reads: it joins B's band, ahead of the unbanded A.
        OrderCase{"PrevOfBeforeAllJoinsBand", List<A, B, C, D>(),
                  CatalogBuilder()
                      .Hints<B>(QuibOrderHints().BeforeAll())
                      .Reads<B, X>()
                      .Writes<D, X>()
                      .Hints<C>(QuibOrderHints().BeforeAll(3)),
                  List<C, D, B, A>()},
        OrderCase{
            "AfterAllBands", List<A, B, C>(),
            CatalogBuilder().Hints<A>(QuibOrderHints().AfterAll(1)).Hints<B>(QuibOrderHints().AfterAll(0)),
            List<C, B, A>()},
        // B reads what the after-all A writes: B joins A's band and follows it.
        OrderCase{"NextOfAfterAllJoinsBand", List<A, B, C>(),
                  CatalogBuilder().Hints<A>(QuibOrderHints().AfterAll()).Writes<A, X>().Reads<B, X>(),
                  List<C, A, B>()},
        OrderCase{"LastBandHintWins", List<A, B>(),
                  CatalogBuilder().Hints<A>(QuibOrderHints().AfterAll().BeforeAll()), List<A, B>()},
        OrderCase{"PrevInHigherBandIsLeftAlone", List<A, B, C>(),
                  CatalogBuilder()
                      .Hints<B>(QuibOrderHints().BeforeAll(0))
                      .Hints<C>(QuibOrderHints().BeforeAll(2))
                      .Reads<B, X>()
                      .Writes<C, X>(),
                  List<C, B, A>()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Orderer, SelfCycleNamesTheSystem) {
    // Two classes are listed on purpose: the OneClass row shows that a lone class reading its own
    // signal is returned without an error. A takes no part in the cycle and must not appear in the
    // message.
    const auto catalog = CatalogBuilder().Reads<B, X>().Writes<B, X>();
    EXPECT_EQ(FullMessageOf(List<A, B>(), catalog),
              "failed to order\ndesc: \nsystems priority: 0\ntype: self-cyclic\nB");
}

TEST(Orderer, CycleListsBothInRunDirection) {
    // A reads X from B, so B must run before A; B reads Y from A, so A must run before B. C is
    // unrelated and stays out of the chain.
    const auto catalog = CatalogBuilder().Reads<A, X>().Writes<B, X>().Reads<B, Y>().Writes<A, Y>();
    EXPECT_EQ(FullMessageOf(List<A, B, C>(), catalog),
              "failed to order\ndesc: \nsystems priority: 0\ntype: cycle\n-> A -> B -> A ");
}

TEST(Orderer, CycleReachedFromOutsideKeepsThePathToTheRoot) {
    // A waits for B, and B and C wait for each other: the chain runs on to A.
    const auto catalog = CatalogBuilder()
                             .Hints<A>(QuibOrderHints().After<B>())
                             .Hints<B>(QuibOrderHints().After<C>())
                             .Hints<C>(QuibOrderHints().After<B>());
    // Each arrow points from the system that runs earlier to the one that waits for it. B -> C
    // comes from C's hint, C -> B from B's hint, and the closing B -> A from A's hint.
    EXPECT_EQ(FullMessageOf(List<A, B, C>(), catalog),
              "failed to order\ndesc: \nsystems priority: 0\ntype: cycle\n-> B -> C -> B -> A ");
}

TEST(Orderer, CycleInsideABandShowsItsPriority) {
    // BeforeAll puts A at priority 1, and B is drawn into that band as a system A must follow. The
    // cycle is therefore reported under 1 although B has no band hint.
    const auto catalog = CatalogBuilder()
                             .Hints<A>(QuibOrderHints().BeforeAll().After<B>())
                             .Hints<B>(QuibOrderHints().After<A>());
    EXPECT_EQ(FullMessageOf(List<A, B>(), catalog),
              "failed to order\ndesc: \nsystems priority: 1\ntype: cycle\n-> A -> B -> A ");
}

TEST(Orderer, VerboseSanitizingReportsCyclesWithoutPriority) {
    const auto signals = CatalogBuilder().Reads<A, X>().Writes<B, X>().Reads<B, Y>().Writes<A, Y>();
    // The same signal cycle prints priority 0 with verbose off. Here the value is left blank, as
    // it is for an exception whose SystemsPriority was never set.
    EXPECT_EQ(FullMessageOf(List<A, B>(), signals, true),
              "failed to order\ndesc: \nsystems priority: \ntype: cycle\n-> A -> B -> A ");
    const auto hints = CatalogBuilder().Hints<A>(QuibOrderHints().After<A>());
    EXPECT_EQ(FullMessageOf(List<A, B>(), hints, true),
              "failed to order\ndesc: \nsystems priority: \ntype: self-cyclic\nA");
}

// A system without a band hint is lifted into the band of the one that needs it, but one with its
// own hint in a later band cannot be moved and raises an error. The opposite case, a needed system
// already in an earlier band, is accepted in the PrevInHigherBandIsLeftAlone row.
TEST(Orderer, BandConflictsRaisePlainErrors) {
    // C (before-all 1, priority 2) needs A, which sits in the lower band of B.
    const auto before = CatalogBuilder()
                            .Hints<A>(QuibOrderHints().BeforeAll(0))
                            .Hints<C>(QuibOrderHints().BeforeAll(1))
                            .Reads<C, X>()
                            .Writes<A, X>();
    EXPECT_EQ(
        PlainMessageOf(List<A, B, C>(), before),
        "system OrderingFixture::A should go before OrderingFixture::C (priority: 2), but OrderingFixture::A "
        "specifies priority 1");
    // A sits at -1 and B at 1, yet B reads what A writes. A would have to run both after and
    // before the unbanded systems.
    const auto afterAllPrev = CatalogBuilder()
                                  .Hints<A>(QuibOrderHints().AfterAll())
                                  .Hints<B>(QuibOrderHints().BeforeAll())
                                  .Writes<A, X>()
                                  .Reads<B, X>();
    EXPECT_EQ(
        PlainMessageOf(List<A, B, C>(), afterAllPrev),
        "system OrderingFixture::A should go before OrderingFixture::B (priority: 1), but OrderingFixture::A "
        "specifies priority -1");
    // A (after-all 1, priority -2) is followed by B, which asks to run in the earlier band -1.
    const auto after = CatalogBuilder()
                           .Hints<A>(QuibOrderHints().AfterAll(1))
                           .Hints<B>(QuibOrderHints().AfterAll(0))
                           .Writes<A, X>()
                           .Reads<B, X>();
    EXPECT_EQ(
        PlainMessageOf(List<A, B>(), after),
        "system OrderingFixture::B should go after OrderingFixture::A (priority: -2), but OrderingFixture::B "
        "specifies priority -1");
}

TEST(Orderer, NegativeBandPriorityIsRejected) {
    QuibOrderHints hints;
    // The inner handler checks the text and rethrows, so that EXPECT_THROW still sees the
    // exception and checks its type.
    EXPECT_THROW(
        {
            try {
                hints.BeforeAll(-1);
            } catch (const Quib::Error& error) {
                EXPECT_STREQ(error.what(), "priority must be >= 0");
                throw;
            }
        },
        Quib::Error);
    EXPECT_THROW(hints.AfterAll(-3), Quib::Error);
    // Both refused calls must leave no hint behind. Zero is the lowest accepted value, as the
    // table's BeforeAll(0) rows show.
    EXPECT_TRUE(hints.All().empty());
}

TEST(OrdererSortingException, FullMessageForms) {
    Quib::QuibOrdererSortingException bare;
    EXPECT_EQ(bare.GetFullMsg(), "failed to order\ndesc: \nsystems priority: \ntype: unknown");

    Quib::QuibOrdererSortingException finalCheck;
    finalCheck.Desc = "final check";
    finalCheck.SystemsPriority = 0;
    // The fields describe a failed result: B must go before A, while IssueOrder has A first. No
    // cycle is described, so the type line stays "unknown".
    finalCheck.IssuePrevItem = typeid(B);
    finalCheck.IssueNextItem = typeid(A);
    finalCheck.IssueOrder = List<A, B>();
    EXPECT_EQ(finalCheck.GetFullMsg(),
              "failed to order\ndesc: final check\nsystems priority: 0\ntype: unknown\n"
              "OrderingFixture::B must go before OrderingFixture::A.\nresulted order:"
              "resulted order:\nA,\nB,\n");
}

} // namespace
