#include "framework/Injection/FieldVisitor.h"
#include "tests/framework/Context/ContextTestContext.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ContextFrameFixture {

struct Ev : Quib::Signal {
    int Value = 0;
};
struct NfEv : Quib::NfSignal {
    int Value = 0;
};

struct Script {
    bool WriteSignal = false;
    bool WriteNf = false;
    std::string Seen; // "<probe>:<signals>/<next-frame signals> " per probe and frame
};

// Writes one signal and one next-frame signal when the script asks.
class Writer : public Quib::IQuibSystem, public Quib::IQuibRunSystem {
public:
    explicit Writer(Script& script) : _script(script) {}
    void Fields(Quib::FieldVisitor& f) override { f(_write, _writeNf); }
    void Run() override {
        if (_script.WriteSignal) _write.Add().Value = 1;
        if (_script.WriteNf) _writeNf.AddNf().Value = 1;
    }

private:
    Script& _script;
    Quib::IQuibSignalWrite<Ev> _write;
    Quib::IQuibNfSignalWrite<NfEv> _writeNf;
};

template <class Self> class Probe : public Quib::IQuibSystem, public Quib::IQuibRunSystem {
public:
    explicit Probe(Script& script) : _script(script) {}
    void Run() override {
        int signals = 0;
        for (const Ev& ev : Self::Read(static_cast<Self&>(*this)))
            signals += ev.Value;
        int nf = 0;
        for (const NfEv& ev : _readNf)
            nf += ev.Value;
        _script.Seen +=
            std::string(Self::Name) + ":" + std::to_string(signals) + "/" + std::to_string(nf) + " ";
    }

protected:
    Script& _script;
    Quib::IQuibNfSignalRead<NfEv> _readNf;
};

// Declares its reader, so the orderer puts it after the writer although it is listed first.
class Reader : public Probe<Reader> {
public:
    static constexpr const char* Name = "R";
    using Probe::Probe;
    void Fields(Quib::FieldVisitor& f) override { f(_read, _readNf); }
    static const Quib::IQuibSignalRead<Ev>& Read(Reader& self) { return self._read; }

private:
    Quib::IQuibSignalRead<Ev> _read;
};

// Takes its reader straight from the pools, undeclared: nothing moves it behind the writer.
class EarlyProbe : public Probe<EarlyProbe> {
public:
    static constexpr const char* Name = "E";
    EarlyProbe(Script& script, Quib::QuibPoolsContext& pools)
        : Probe(script), _read(pools.GetSignalRead<Ev>()) {}
    void Fields(Quib::FieldVisitor& f) override { f(_readNf); }
    static const Quib::IQuibSignalRead<Ev>& Read(EarlyProbe& self) { return self._read; }

private:
    Quib::IQuibSignalRead<Ev> _read;
};

} // namespace ContextFrameFixture

namespace {

using namespace ContextFixture;
using namespace ContextFrameFixture;

struct Frame {
    bool screenSignal = false; // written between runs, before this frame's run
    bool screenNf = false;
    bool systemSignal = false; // written by the writer during this run
    bool systemNf = false;
    const char* seen;
};

struct FrameCase {
    const char* name;
    std::vector<Frame> frames;
    friend void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.name; }
};

class ContextFrames : public testing::TestWithParam<FrameCase> {
protected:
    Script script;
    TestContext ctx;

    void SetUp() override {
        auto& feature = ctx.AddGroup(0);
        feature.Add<EarlyProbe>(script, ctx.Pools());
        feature.Add<Reader>(script);
        feature.Add<Writer>(script);
        ctx.InitAndSwitch();
        ctx.Run(); // performs the switch
    }
};

TEST_P(ContextFrames, SignalsAreSeenInTheirFrames) {
    int index = 0;
    for (const Frame& frame : GetParam().frames) {
        if (frame.screenSignal) ctx.Pools().GetSignalWrite<Ev>().Add().Value = 1;
        if (frame.screenNf) ctx.Pools().GetNfSignalWrite<NfEv>().AddNf().Value = 1;
        script.WriteSignal = frame.systemSignal;
        script.WriteNf = frame.systemNf;
        script.Seen.clear();
        ctx.Run();
        EXPECT_EQ(script.Seen, frame.seen) << "frame " << index;
        ++index;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ContextFrames,
    testing::Values(
        // Only systems after the writer see its signal, and only in that frame.
        FrameCase{"SystemSignal", {{false, false, true, false, "E:0/0 R:1/0 "}, {.seen = "E:0/0 R:0/0 "}}},
        // A screen's signal is seen by the whole next run, then gone.
        FrameCase{"ScreenSignal", {{true, false, false, false, "E:1/0 R:1/0 "}, {.seen = "E:0/0 R:0/0 "}}},
        FrameCase{"ScreenAndSystemSignal",
                  {{true, false, true, false, "E:1/0 R:2/0 "}, {.seen = "E:0/0 R:0/0 "}}},
        // A next-frame signal is seen by every system of exactly the next run, whatever its place.
        FrameCase{"SystemNextFrame",
                  {{false, false, false, true, "E:0/0 R:0/0 "},
                   {.seen = "E:0/1 R:0/1 "},
                   {.seen = "E:0/0 R:0/0 "}}},
        // Written by a screen before run N, it is handled in run N + 1.
        FrameCase{"ScreenNextFrame",
                  {{false, true, false, false, "E:0/0 R:0/0 "},
                   {.seen = "E:0/1 R:0/1 "},
                   {.seen = "E:0/0 R:0/0 "}}},
        // While one frame's next-frame signals are visible, new writes wait for the following frame.
        FrameCase{"NextFrameEveryFrame",
                  {{false, false, false, true, "E:0/0 R:0/0 "},
                   {false, false, false, true, "E:0/1 R:0/1 "},
                   {.seen = "E:0/1 R:0/1 "},
                   {.seen = "E:0/0 R:0/0 "}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContextRun, WithoutActiveGroupTheFrameEndStillDropsSignals) {
    Script script;
    TestContext ctx;
    ctx.AddGroup(0).Add<Reader>(script);
    ctx.Init(ctx.data, ctx.data);
    auto write = ctx.Pools().GetSignalWrite<Ev>();
    auto read = ctx.Pools().GetSignalRead<Ev>();
    auto writeNf = ctx.Pools().GetNfSignalWrite<NfEv>();
    auto readNf = ctx.Pools().GetNfSignalRead<NfEv>();
    write.Add();
    writeNf.AddNf();
    ctx.Run();
    EXPECT_TRUE(read.IsEmpty());
    EXPECT_EQ(readNf.Count(), 1) << "promoted by the frame end";
    ctx.Run();
    EXPECT_TRUE(readNf.IsEmpty());
    EXPECT_TRUE(script.Seen.empty());
}

TEST(ContextRun, AThrowingSystemEndsTheFrameAtOnce) {
    struct Thrower : Quib::IQuibSystem, Quib::IQuibRunSystem {
        bool Throw = true;
        void Run() override {
            if (Throw) throw std::runtime_error("system failed");
        }
    };
    Script script;
    TestContext ctx;
    auto& feature = ctx.AddGroup(0);
    Thrower& thrower = feature.Add<Thrower>();
    feature.Add<EarlyProbe>(script, ctx.Pools());
    ctx.InitAndSwitch();
    thrower.Throw = false;
    ctx.Run();
    script.Seen.clear();
    thrower.Throw = true;
    ctx.Pools().GetSignalWrite<Ev>().Add().Value = 1;
    EXPECT_THROW(ctx.Run(), std::runtime_error);
    EXPECT_TRUE(script.Seen.empty()) << "later systems did not run";
    thrower.Throw = false;
    ctx.Run();
    EXPECT_EQ(script.Seen, "E:1/0 ") << "the frame end was skipped, so the signal is still there";
}

TEST(ContextRun, ScreenSignalsBeforeTheFirstRunAreWipedByTheFirstSwitch) {
    Script script;
    TestContext ctx;
    ctx.AddGroup(0).Add<EarlyProbe>(script, ctx.Pools());
    ctx.InitAndSwitch();
    ctx.Pools().GetSignalWrite<Ev>().Add().Value = 1;
    ctx.Pools().GetNfSignalWrite<NfEv>().AddNf().Value = 1;
    ctx.Run();
    ctx.Run();
    EXPECT_EQ(script.Seen, "E:0/0 E:0/0 ");
}

TEST(ContextRun, UseBeforeInitIsAnError) {
    TestContext ctx;
    for (const auto& action : std::vector<std::function<void()>>{
             [&] { ctx.Run(); }, [&] { ctx.RequestFeaturesGroupSwitchOnNextRun(0); },
             [&] { (void)ctx.ActiveFeaturesGroupId(); }, [&] { (void)ctx.Services(); }}) {
        try {
            action();
            ADD_FAILURE() << "no error";
        } catch (const Quib::Error& error) {
            EXPECT_STREQ(error.what(), "the ECS context is not inited: call Init first");
        }
    }
    ctx.Init(ctx.data, ctx.data);
    EXPECT_THROW(ctx.Init(ctx.data, ctx.data), Quib::Error);
}

} // namespace
