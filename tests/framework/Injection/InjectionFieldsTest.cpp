/*
 * Checks how an injector fills the fields a system lists in its Fields method, and how reflection
 * reports that same list without filling anything. Sources are registered per kind of field;
 * InjectInto then visits the listed fields and asks the source of the matching kind for a handle
 * or a service. The fixture classes at the top cover signal, data, service and world fields, some
 * of them inherited from a base system. Fields that are not listed, or whose kind has no source,
 * keep their initial state.
 */
#include "framework/Common/Error.h"
#include "framework/Injection/FieldVisitor.h"
#include "framework/Injection/QuibInjector.h"
#include "framework/Reflection/QuibReflection.h"
#include "framework/Systems/IQuibSystem.h"
#include "tests/framework/Context/ContextTestContext.h"

#include <gtest/gtest.h>

namespace InjectionFixture {

struct SpawnEv : Quib::Signal {
    int Value = 0;
};
struct LaterCmd : Quib::NfSignal {};
struct Progress : Quib::Data {};

// Shared by the services of one context, so Inits counts the initialisations of Counter and
// DerivedCounter together.
struct InitData : Quib::IQuibServicesInitData {
    int Inits = 0;
};

struct Counter : Quib::QuibServiceBase {
    void InitImpl(Quib::IQuibServicesInitData& data, Quib::IQuibServicesContext&) override {
        // The reference cast throws std::bad_cast if the context was built with another kind of
        // init data.
        ++dynamic_cast<InitData&>(data).Inits;
    }
};
// Adds nothing to its base, so its type alone must make it a separate service. It inherits
// InitImpl and therefore raises the same count.
struct DerivedCounter : Counter {};

struct Config {
    int Speed = 3;
};

class Reader : public Quib::IQuibSystem {
public:
    void Fields(Quib::FieldVisitor& f) override { f(Read, Counter); }
    Quib::IQuibSignalRead<SpawnEv> Read;
    // The type is written with its namespace because the member has the same name and hides it
    // inside the class.
    InjectionFixture::Counter* Counter = nullptr;
    // Points into this very object, so a copied Reader would still point at the settings of the
    // one it was copied from.
    Config* Settings = &OwnSettings; // not listed: the system sets it up itself
    Config OwnSettings;
};

// A base with fields of its own, as a kit's screens-system base would have.
class WriterBase : public Quib::IQuibSystem {
public:
    void Fields(Quib::FieldVisitor& f) override { f(Later, Data); }
    Quib::IQuibNfSignalWrite<LaterCmd> Later;
    Quib::IQuibDataGet<Progress> Data;
};

class Writer : public WriterBase {
public:
    // Overrides the base's list, so the base's fields are reached only through the explicit call
    // at the end. Without it Later and Data would stay unbound. Own fields come first, and the
    // reported order follows from that.
    void Fields(Quib::FieldVisitor& f) override {
        f(Write, Derived, Full, LaterRead);
        WriterBase::Fields(f);
    }
    Quib::IQuibSignalWrite<SpawnEv> Write;
    DerivedCounter* Derived = nullptr;
    Quib::IQuibDataFull<Progress> Full;
    Quib::IQuibNfSignalRead<LaterCmd> LaterRead;
};

struct Hp : Quib::Comp {};

// World-side fields: injected from the entity world, never reported to the orderer.
class WorldUser : public Quib::IQuibSystem {
public:
    // Mixes signal fields with world fields, so a test can check that reflection keeps the former
    // and drops the latter.
    void Fields(Quib::FieldVisitor& f) override { f(Read, Ecs, Hps, Alive, LaterWrite, HpGet); }
    Quib::IQuibSignalRead<SpawnEv> Read;
    Quib::QuibEcs* Ecs = nullptr;
    Quib::IQuibCompFull<Hp> Hps;
    Quib::QuibFilter<Hp> Alive;
    Quib::IQuibNfSignalWrite<LaterCmd> LaterWrite;
    Quib::IQuibCompGet<Hp> HpGet;
};

} // namespace InjectionFixture

namespace {

using namespace InjectionFixture;
using Quib::QuibFieldDesc;
using Quib::QuibInjector;
using Kind = QuibFieldDesc::EKind;
using Source = QuibInjector::ESource;

// services takes data in its initialiser, so data must be declared first. The injector starts
// without sources: a test either calls AddSources or registers just the ones it wants.
class Injection : public testing::Test {
protected:
    InitData data;
    Quib::QuibServicesContext services{data};
    Quib::QuibPoolsContext pools;
    QuibInjector injector;

    // Covers the service, signal and data kinds. The world kinds are left out, as the systems used
    // with this fixture list no world fields.
    void AddSources() {
        injector.AddSource(Source::Service, services);
        for (Source s : {Source::SignalRead, Source::SignalWrite, Source::NfSignalRead, Source::NfSignalWrite,
                         Source::DataGet, Source::DataFull})
            injector.AddSource(s, pools);
    }

    // Returns the message of a Quib::Error, or "no error" if the action completes. An exception of
    // another type passes through and fails the test.
    template <class F> std::string ErrorOf(F&& action) {
        try {
            action();
        } catch (const Quib::Error& error) {
            return error.what();
        }
        return "no error";
    }
};

TEST_F(Injection, FieldsOfOneTypeShareOnePool) {
    AddSources();
    Reader first;
    Reader second;
    Writer writer;
    injector.InjectInto(first);
    injector.InjectInto(second);
    injector.InjectInto(writer);
    EXPECT_TRUE(first.Read == second.Read);
    writer.Write.Add().Value = 7;
    // Written through one system's handle and read through another's in the same frame, which
    // works only if both handles lead to the same pool.
    EXPECT_EQ(first.Read.GetAny().Value, 7);
    EXPECT_EQ(second.Read.Count(), 1);
    EXPECT_TRUE(writer.Full == Quib::IQuibDataFull<Progress>(pools.GetDataFull<Progress>()));
    // Read and Write share the SpawnEv pool, Later and LaterRead the LaterCmd pool, and Data and
    // Full the Progress pool.
    EXPECT_EQ(pools.PoolsCount(), 3) << "signal, next-frame and data pool, one each";
}

TEST_F(Injection, ServiceFieldsGetTheExactClassInitialisedOnce) {
    AddSources();
    Reader first;
    Reader second;
    injector.InjectInto(first);
    EXPECT_EQ(data.Inits, 1) << "initialised before InjectInto returns";
    ASSERT_NE(first.Counter, nullptr);
    EXPECT_EQ(first.Counter->State(), Quib::QuibServiceBase::EState::Inited);
    injector.InjectInto(second);
    EXPECT_EQ(second.Counter, first.Counter);

    Writer writer;
    injector.InjectInto(writer);
    // The upcast makes the two pointers comparable. Asking for DerivedCounter must not return the
    // Counter that already exists, nor the other way round.
    EXPECT_NE(static_cast<Counter*>(writer.Derived), first.Counter) << "a derived class is its own service";
    // One for Counter and one for DerivedCounter; injecting the second Reader added none.
    EXPECT_EQ(data.Inits, 2);
}

TEST_F(Injection, BaseClassFieldsAreInjectedAndUnlistedOnesLeftAlone) {
    AddSources();
    Writer writer;
    Reader reader;
    injector.InjectInto(writer);
    injector.InjectInto(reader);
    EXPECT_TRUE(writer.Later.IsBound());
    EXPECT_TRUE(writer.Data.IsBound());
    // Settings is not in the list, so it still has the address set by its own initialiser.
    EXPECT_EQ(reader.Settings, &reader.OwnSettings);
    EXPECT_EQ(reader.Settings->Speed, 3);
}

TEST_F(Injection, FieldsWithoutSourceStayUnboundAndThrowOnUse) {
    // The only source here, so Write gets bound while the other listed fields find none. That is
    // no error during injection: a handle complains on first use, and a service pointer simply
    // stays null.
    injector.AddSource(Source::SignalWrite, pools);
    Reader reader;
    Writer writer;
    injector.InjectInto(reader);
    injector.InjectInto(writer);
    EXPECT_FALSE(reader.Read.IsBound());
    EXPECT_EQ(reader.Counter, nullptr);
    EXPECT_TRUE(writer.Write.IsBound());
    EXPECT_EQ(ErrorOf([&] { (void)reader.Read.IsEmpty(); }), "field not injected: IQuibSignalRead<SpawnEv>");
}

TEST_F(Injection, FirstSourceWinsAndAWrongKindOfSourceThrows) {
    Quib::QuibPoolsContext otherPools;
    injector.AddSource(Source::SignalRead, pools);
    injector.AddSource(Source::SignalRead, otherPools);
    Reader reader;
    // Registering an unsuitable source is accepted; the error comes only when a field of that kind
    // is injected.
    injector.AddSource(Source::Service, pools); // pools cannot make services
    EXPECT_EQ(ErrorOf([&] { injector.InjectInto(reader); }),
              "source QuibPoolsContext does not have base method with name Get");
    // Read is listed before Counter, so its pool was already made when the service lookup threw. A
    // failed injection is not rolled back. The pool is in the first source, and the second was not
    // asked for one.
    EXPECT_EQ(pools.PoolsCount(), 1);
    EXPECT_EQ(otherPools.PoolsCount(), 0);

    QuibInjector second;
    second.AddSource(Source::SignalWrite, services);
    Writer writer;
    EXPECT_EQ(ErrorOf([&] { second.InjectInto(writer); }),
              "source QuibServicesContext does not have base method with name GetSignalWrite");
}

TEST(InjectionWorld, WorldFieldsComeFromTheFirstRegisteredSources) {
    ContextFixture::TestContext first;
    ContextFixture::TestContext second;
    QuibInjector injector;
    // The Ecs kind takes the context that owns the world, while the component and filter kinds
    // below take the world itself.
    injector.AddSource(Source::Ecs, first);
    injector.AddSource(Source::Ecs, second);
    for (Source s : {Source::CompGet, Source::CompFull, Source::Filter}) {
        injector.AddSource(s, first.Ecs());
        injector.AddSource(s, second.Ecs());
    }
    WorldUser user;
    // No signal source is registered, so Read and LaterWrite stay unbound without stopping the
    // world fields from being filled.
    injector.InjectInto(user);
    EXPECT_EQ(user.Ecs, &first.Ecs());
    const Quib::QuibEnt ent = first.Ecs().CreateEnt();
    // Added through one handle, then looked up through HpGet and Alive: all three must belong to
    // the first world for the entity to be found.
    user.Hps.Add(ent);
    EXPECT_TRUE(user.HpGet.Has(ent));
    int alive = 0;
    for (Quib::QuibEnt e : user.Alive)
        alive += e == ent;
    EXPECT_EQ(alive, 1);
    // A filter core made in the second world would show that it had been asked as well.
    EXPECT_EQ(second.Ecs().FilterCoresCount(), 0);
}

TEST(InjectionReflection, WorldFieldsAreNotReported) {
    WorldUser user;
    // Six fields are listed, but Ecs, Hps, Alive and HpGet belong to the world and are left out.
    // The remaining two keep their listed order.
    const std::vector<QuibFieldDesc> expected{{Kind::SignalRead, typeid(SpawnEv)},
                                              {Kind::NfSignalWrite, typeid(LaterCmd)}};
    EXPECT_EQ(Quib::QuibReflection::EnumerateSystemFields(user), expected);
}

TEST(InjectionReflection, FieldsAreReportedInListedOrderWithoutInjecting) {
    Writer writer;
    // Writer's own four fields come first, then the two of its base, because its Fields calls the
    // base last.
    const std::vector<QuibFieldDesc> expected{
        {Kind::SignalWrite, typeid(SpawnEv)},    {Kind::Service, typeid(DerivedCounter)},
        {Kind::DataFull, typeid(Progress)},      {Kind::NfSignalRead, typeid(LaterCmd)},
        {Kind::NfSignalWrite, typeid(LaterCmd)}, {Kind::DataGet, typeid(Progress)}};
    EXPECT_EQ(Quib::QuibReflection::EnumerateSystemFields(writer), expected);
    // Enumeration visits the same list as injection, yet must leave the handles unbound and the
    // service pointer null.
    EXPECT_FALSE(writer.Write.IsBound());
    EXPECT_EQ(writer.Derived, nullptr);
}

} // namespace
