/*
 * Drives a whole context, with its systems, services, pools and entity world, through group
 * switches and through set-ups that make Init fail. The two GroupSystem variants mirror each
 * other: what one leaves behind in Pause, the other would count in its next Init or Resume if the
 * switch did not wipe it. Systems and services write to one log inside the context's init data,
 * and tests compare it with exact strings in order. The fixture inits the context and requests
 * group 0, but nothing is activated before the first ctx.Run(), so its tests start with that call.
 * The last part feeds bad set-ups to Init and compares the error text.
 */
#include "framework/Injection/FieldVisitor.h"
#include "framework/Ordering/QuibOrderHints.h"
#include "framework/Ordering/QuibOrdererSortingException.h"
#include "tests/framework/Context/ContextTestContext.h"

#include <gtest/gtest.h>

namespace ContextSwitchFixture {

using ContextFixture::LogOf;

// The number makes distinct signal types out of one template, so Ev<0> and Ev<1> are counted
// separately and a test can tell which group wrote a signal.
template <int N> struct Ev : Quib::Signal {};
struct Left : Quib::Data {};
struct NfEv : Quib::NfSignal {};
struct Unit : Quib::Comp {
    int Hp = 0;
};

// Each group's system: on activation it notes what is left of the world; on pause it leaves
// things behind that the switch must wipe.
template <int N>
class GroupSystem : public Quib::IQuibSystem,
                    public Quib::IQuibInitSystem,
                    public Quib::IQuibRunSystem,
                    public Quib::IQuibPauseSystem,
                    public Quib::IQuibResumeSystem {
public:
    // Note, Run and Pause rely on this list. A component handle missing from it stays unbound and
    // throws on use, and _ecs would stay null.
    void Fields(Quib::FieldVisitor& f) override {
        f(_ecs, _units, _all, _write, _readOther, _left, _writeNf, _readNf);
    }
    void Init(Quib::IQuibSystemsInitData& data) override { Note(data, "Init"); }
    // Run and Pause get no argument, so the data is kept here for their log entries. Resume comes
    // before the first Run and Pause of a group, also when Init is skipped on a later activation.
    void Resume(Quib::IQuibSystemsInitData& data) override {
        Note(data, "Resume");
        _data = &data;
    }
    // Logs the next-frame count before it may write one itself, so the number tells only what
    // earlier passes or frames left.
    void Run() override {
        LogOf(*_data).push_back("Run" + std::to_string(N) + " nf=" + std::to_string(_readNf.Count()));
        if (WriteNf) _writeNf.AddNf();
    }
    // Leaves one entity with a Unit, one Ev<N>, one Left and one NfEv. Were the wipe missing, the
    // other group would log at least ents=1 filter=1 sig=1 data=1 instead of zeros.
    void Pause() override {
        _units.Add(_ecs->CreateEnt()).Hp = 5;
        _write.Add();
        _left.Add();
        _writeNf.AddNf();
        LogOf(*_data).push_back("Pause" + std::to_string(N));
    }
    // Off by default, so a plain Run adds nothing to the world; a test turns it on to have a
    // signal pending when a switch comes.
    bool WriteNf = false;

private:
    // Puts every kind of leftover into one line, such as "Init1 ents=0 filter=0 sig=0 data=0
    // nf=0". Tests compare this text literally, so a change in wording or spacing breaks them.
    void Note(Quib::IQuibSystemsInitData& data, const char* pass) {
        int filtered = 0;
        // Walks the filter instead of trusting AliveCount: a filter that still held wiped entities
        // would show up as filter above zero beside ents=0.
        for (Quib::QuibEnt ent : _all) {
            (void)ent;
            ++filtered;
        }
        LogOf(data).push_back(
            std::string(pass) + std::to_string(N) + " ents=" + std::to_string(_ecs->AliveCount()) +
            " filter=" + std::to_string(filtered) + " sig=" + std::to_string(_readOther.Count()) +
            " data=" + std::to_string(_left.Count()) + " nf=" + std::to_string(_readNf.Count()));
    }

    Quib::QuibEcs* _ecs = nullptr;
    Quib::IQuibCompFull<Unit> _units;
    Quib::QuibFilter<Unit> _all;
    // Each group's system writes its own type and reads the other group's, which its Pause wrote.
    Quib::IQuibSignalWrite<Ev<N>> _write;
    // 1 - N turns 0 into 1 and 1 into 0, so the template fits these two values. GroupSystem<2>
    // would read Ev<-1>, which no system here writes.
    Quib::IQuibSignalRead<Ev<1 - N>> _readOther;
    Quib::IQuibDataFull<Left> _left;
    Quib::IQuibNfSignalWrite<NfEv> _writeNf;
    Quib::IQuibNfSignalRead<NfEv> _readNf;
    // Not owned, and null until the first Resume.
    Quib::IQuibSystemsInitData* _data = nullptr;
};

// A background system: one object in every group, injected once.
class Shared : public Quib::IQuibSystem, public Quib::IQuibInitSystem, public Quib::IQuibRunSystem {
public:
    void Fields(Quib::FieldVisitor&) override { ++FieldsCalls; }
    // Runs again for each group that is activated for the first time, unlike Fields, which is
    // called once for the shared object.
    void Init(Quib::IQuibSystemsInitData& data) override { LogOf(data).push_back("InitShared"); }
    void Run() override { ++Runs; }
    int FieldsCalls = 0;
    int Runs = 0;
};

// Services and system order in one context.
struct Svc1;
// Reached only through the lazy request in Svc1, so its log entry comes after those of the
// services that systems ask for directly.
struct Svc4 : Quib::QuibServiceBase {
    void InitImpl(Quib::IQuibServicesInitData& data, Quib::IQuibServicesContext&) override {
        LogOf(data).push_back("Svc4");
    }
};
struct Svc1 : Quib::QuibServiceBase {
    void InitImpl(Quib::IQuibServicesInitData& data, Quib::IQuibServicesContext& services) override {
        LogOf(data).push_back("Svc1");
        services.GetLazy<Svc4>(); // never read: FinalizeInit initialises it
    }
};
struct Svc2 : Quib::QuibServiceBase {
    void InitImpl(Quib::IQuibServicesInitData& data, Quib::IQuibServicesContext&) override {
        LogOf(data).push_back("Svc2");
    }
};
// Inherits InitImpl and therefore also logs "Svc2". A second "Svc2" in the log is this service,
// not a repeated init of the first.
struct Svc3 : Svc2 {};

// Logs its number in Init and Run, while derived classes add the injected fields that decide the
// order. There is no Resume pass here, so Init is what stores the data for Run.
template <int N>
class Named : public Quib::IQuibSystem, public Quib::IQuibInitSystem, public Quib::IQuibRunSystem {
public:
    void Init(Quib::IQuibSystemsInitData& data) override {
        LogOf(data).push_back("Init" + std::to_string(N));
        _data = &data;
    }
    void Run() override { LogOf(*_data).push_back("Run" + std::to_string(N)); }

private:
    Quib::IQuibSystemsInitData* _data = nullptr;
};

class ReadsEv : public Named<1> {
public:
    // The order of the arguments matters: services are created as fields ask for them, so Svc2 is
    // born before anything WritesEv needs.
    void Fields(Quib::FieldVisitor& f) override { f(_read, _svc2); }
    Quib::IQuibSignalRead<Ev<0>> _read;
    Svc2* _svc2 = nullptr;
};
class WritesEv : public Named<2> {
public:
    // Asks for Svc1 first, then for Svc2, which the reader has already brought to life, so only
    // Svc1 is new here.
    void Fields(Quib::FieldVisitor& f) override { f(_svc1, _write, _svc2); }
    Svc1* _svc1 = nullptr;
    Quib::IQuibSignalWrite<Ev<0>> _write;
    Svc2* _svc2 = nullptr;
};
class UsesSvc3 : public Named<3> {
public:
    void Fields(Quib::FieldVisitor& f) override { f(_svc3); }
    Svc3* _svc3 = nullptr;
};

class Dup : public Quib::IQuibSystem {};
// Reads and writes the same signal. Since a writer goes before a reader, it would have to run
// before itself, which the sorter reports as self-cyclic.
class SelfLoop : public Quib::IQuibSystem {
public:
    void Fields(Quib::FieldVisitor& f) override { f(_read, _write); }
    Quib::IQuibSignalRead<Ev<0>> _read;
    Quib::IQuibSignalWrite<Ev<0>> _write;
};
class Unlisted : public Quib::IQuibSystem {};
class NamesUnlisted : public Quib::IQuibSystem {
public:
    // Points at a class that the tests add to no feature, so Init finds no entry for it.
    void OrderHints(Quib::QuibOrderHints& h) const override { h.After<Unlisted>(); }
};
class BadBand : public Quib::IQuibSystem {
public:
    // One below the lowest accepted priority, which is 0.
    void OrderHints(Quib::QuibOrderHints& h) const override { h.BeforeAll(-1); }
};
// Its counter shows whether injection ever reached the group it sits in.
class Counted : public Quib::IQuibSystem {
public:
    void Fields(Quib::FieldVisitor&) override { ++FieldsCalls; }
    int FieldsCalls = 0;
};

} // namespace ContextSwitchFixture

namespace {

using namespace ContextFixture;
using namespace ContextSwitchFixture;
using Strings = std::vector<std::string>;

// The raw pointers refer to systems held by ctx, so they are good for as long as the fixture
// lives.
class ContextSwitch : public testing::Test {
protected:
    TestContext ctx;
    GroupSystem<0>* a = nullptr;
    GroupSystem<1>* b = nullptr;
    Shared* shared = nullptr;

    void SetUp() override {
        shared = &ctx.AddBackground().Add<Shared>();
        a = &ctx.AddGroup(0).Add<GroupSystem<0>>();
        b = &ctx.AddGroup(1).Add<GroupSystem<1>>();
        ctx.InitAndSwitch(0);
    }
    // Empties the log while returning it, so the next check sees just the entries made since this
    // call.
    Strings TakeLog() { return std::exchange(ctx.data.Log, {}); }
};

TEST_F(ContextSwitch, SwitchWipesPoolsAndWorldBeforeTheNewGroupStarts) {
    ctx.Run();
    // Made outside any system, so the zero counts below show that the whole world is wiped and not
    // just what Pause0 added.
    ctx.Ecs().CreateEnt();
    TakeLog();
    ctx.RequestFeaturesGroupSwitchOnNextRun(1);
    ctx.Run();
    EXPECT_EQ(TakeLog(), (Strings{"Pause0", "InitShared", "Init1 ents=0 filter=0 sig=0 data=0 nf=0",
                                  "Resume1 ents=0 filter=0 sig=0 data=0 nf=0", "Run1 nf=0"}));
    // Group 0 was inited on its first activation, so going back gives Resume0 with no Init0 and no
    // InitShared.
    ctx.RequestFeaturesGroupSwitchOnNextRun(0);
    ctx.Run();
    EXPECT_EQ(TakeLog(), (Strings{"Pause1", "Resume0 ents=0 filter=0 sig=0 data=0 nf=0", "Run0 nf=0"}))
        << "a group is inited once; what group 1 left on pause is gone";
    EXPECT_EQ(ctx.Ecs().AliveCount(), 0);
}

// The log is not taken between the two runs, so it holds the InitShared entries of both groups,
// while the single object counts one Fields call and two runs.
TEST_F(ContextSwitch, BackgroundSystemIsOneObjectInEveryGroup) {
    ctx.Run();
    ctx.RequestFeaturesGroupSwitchOnNextRun(1);
    ctx.Run();
    EXPECT_EQ(shared->FieldsCalls, 1);
    EXPECT_EQ(shared->Runs, 2);
    EXPECT_EQ(std::count(ctx.data.Log.begin(), ctx.data.Log.end(), "InitShared"), 2) << "once per group";
}

TEST_F(ContextSwitch, SwitchDropsANextFrameSignalBeforeAnySystemSeesIt) {
    ctx.Run();
    a->WriteNf = true;
    // This frame writes a signal due in the next one. The following Run switches groups first, and
    // the signal must be gone by the time system 1 counts.
    ctx.Run();
    TakeLog();
    ctx.RequestFeaturesGroupSwitchOnNextRun(1);
    ctx.Run();
    EXPECT_EQ(TakeLog().back(), "Run1 nf=0");
}

// Pause and wipe happen before the missing group is looked up, so the error leaves the world empty
// and the old group paused, with 9 as the active id.
TEST_F(ContextSwitch, FailedSwitchLeavesNoGroupActiveAndEverythingCleared) {
    ctx.Run();
    ctx.RequestFeaturesGroupSwitchOnNextRun(9);
    try {
        ctx.Run();
        ADD_FAILURE() << "no error";
    } catch (const Quib::Error& error) {
        EXPECT_STREQ(error.what(), "group 9 does not exist");
    }
    EXPECT_EQ(ctx.ActiveFeaturesGroupId(), 9);
    EXPECT_EQ(ctx.Ecs().AliveCount(), 0) << "the paused group's entity was wiped";
    // No system runs after the failure, so the pool is asked directly instead of through a log
    // line.
    EXPECT_TRUE(ctx.Pools().GetDataGetter<Left>().IsEmpty());
    TakeLog();
    // 9 is already the active id, so this request is no switch and raises no second error. With no
    // group to run, the background system stays idle too and Runs remains 1.
    ctx.RequestFeaturesGroupSwitchOnNextRun(9);
    ctx.Run();
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(shared->Runs, 1);
}

// Neither Pause0 nor Resume0 is logged and the entity survives: a request for the current group is
// dropped, not treated as a restart.
TEST_F(ContextSwitch, RequestingTheActiveGroupKeepsTheWorld) {
    ctx.Run();
    ctx.Ecs().CreateEnt();
    TakeLog();
    ctx.RequestFeaturesGroupSwitchOnNextRun(0);
    ctx.Run();
    EXPECT_EQ(TakeLog(), (Strings{"Run0 nf=0"}));
    EXPECT_EQ(ctx.Ecs().AliveCount(), 1);
}

TEST(ContextInit, ServicesAreBornInTheOrderSystemsAskAndSystemsRunInComputedOrder) {
    TestContext ctx;
    auto& feature = ctx.AddGroup(0);
    ReadsEv& reader = feature.Add<ReadsEv>();
    WritesEv& writer = feature.Add<WritesEv>();
    ctx.AddGroup(1).Add<UsesSvc3>();
    ctx.InitAndSwitch(0);
    // The reader creates Svc2, the writer adds Svc1, UsesSvc3 in group 1 adds Svc3 (logged as
    // "Svc2"), and the lazily requested Svc4 comes last. Services for group 1 are made although
    // that group is never activated.
    EXPECT_EQ(ctx.data.Log, (Strings{"Svc2", "Svc1", "Svc2", "Svc4"}))
        << "Svc3 runs its inherited init as its own service";
    EXPECT_EQ(reader._svc2, writer._svc2);
    ctx.data.Log.clear();
    ctx.Run();
    ctx.Run();
    // The writer was added second but runs first, because it writes the signal the reader reads.
    // The computed order holds for Init as well as Run, and the second frame has no Init.
    EXPECT_EQ(ctx.data.Log, (Strings{"Init2", "Init1", "Run2", "Run1", "Run2", "Run1"}));
}

// One row of the table: build fills a fresh context, and message is the full text Init must raise,
// compared for equality.
struct InitErrorCase {
    const char* name;
    std::function<void(TestContext&)> build;
    const char* message;
    // Found by GoogleTest through argument lookup, so a failing case prints its name instead of
    // raw bytes.
    friend void PrintTo(const InitErrorCase& c, std::ostream* out) { *out << c.name; }
};

class ContextInitErrors : public testing::TestWithParam<InitErrorCase> {};

// Calls Init without running a frame, since these mistakes must surface at Init. Handlers are
// tried from top to bottom, so the one for the sorting exception stands first and would catch it
// even if it is also a Quib::Error.
TEST_P(ContextInitErrors, InitStopsWithTheMessage) {
    TestContext ctx;
    GetParam().build(ctx);
    try {
        ctx.Init(ctx.data, ctx.data);
        ADD_FAILURE() << "no error";
    } catch (const Quib::QuibOrdererSortingException&) {
        ADD_FAILURE() << "the sorting exception must become a plain error";
    } catch (const Quib::Error& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ContextInitErrors,
    testing::Values(
        InitErrorCase{"SameTypeInTwoFeatures",
                      [](TestContext& c) {
                          c.AddGroup(0).Add<Dup>();
                          c.AddFeatureTo(0).Add<Dup>();
                      },
                      "An item with the same key has already been added. Key: ContextSwitchFixture::Dup"},
        InitErrorCase{"SameTypeInTwoGroups",
                      [](TestContext& c) {
                          c.AddGroup(0).Add<Dup>();
                          c.AddGroup(1).Add<Dup>();
                      },
                      "An item with the same key has already been added. Key: ContextSwitchFixture::Dup"},
        InitErrorCase{"BackgroundTypeListedAgain",
                      [](TestContext& c) {
                          // A background system belongs to every group, so listing its type in a
                          // group as well collides like any other duplicate.
                          c.AddBackground().Add<Dup>();
                          c.AddGroup(0).Add<Dup>();
                      },
                      "An item with the same key has already been added. Key: ContextSwitchFixture::Dup"},
        InitErrorCase{"OrderingFailure",
                      [](TestContext& c) {
                          // The ordering message names the class without its namespace, while the
                          // key messages in this table carry the qualified name.
                          auto& f = c.AddGroup(0);
                          f.Add<SelfLoop>();
                          f.Add<Dup>();
                      },
                      "failed to order\ndesc: \nsystems priority: 0\ntype: self-cyclic\nSelfLoop"},
        InitErrorCase{"HintNamesAClassListedNowhere",
                      [](TestContext& c) {
                          auto& f = c.AddGroup(0);
                          f.Add<NamesUnlisted>();
                          f.Add<Dup>();
                      },
                      "The given key 'ContextSwitchFixture::Unlisted' was not present in the dictionary."},
        InitErrorCase{"NegativeBandPriority",
                      [](TestContext& c) {
                          auto& f = c.AddGroup(0);
                          f.Add<BadBand>();
                          f.Add<Dup>();
                      },
                      "priority must be >= 0"},
        InitErrorCase{"GroupIdTwice",
                      [](TestContext& c) {
                          // AddGroup of the test context appends without checking, so the
                          // duplicate id is noticed during Init.
                          c.AddGroup(0);
                          c.AddGroup(0);
                      },
                      "Group with id 0 already exists."}),
    [](const auto& info) { return std::string(info.param.name); });

// Counted is a valid system in a group of its own, so zero Fields calls mean that the failure in
// group 0 ended Init before group 1 was injected.
TEST(ContextInit, OrderingFailureStopsBeforeLaterGroups) {
    TestContext ctx;
    auto& first = ctx.AddGroup(0);
    first.Add<SelfLoop>();
    first.Add<Dup>();
    Counted& later = ctx.AddGroup(1).Add<Counted>();
    EXPECT_THROW(ctx.Init(ctx.data, ctx.data), Quib::Error);
    EXPECT_EQ(later.FieldsCalls, 0);
}

} // namespace
