#include "framework/Injection/FieldVisitor.h"
#include "tests/framework/Context/ContextTestContext.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace ContextSteadyFixture {

using Quib::QuibEnt;

struct Pos : Quib::Comp {
    int X = 0;
};
struct Vel : Quib::Comp {
    int Dx = 1;
};
struct Stunned : Quib::Comp {};
struct MovedEv : Quib::Signal {
    QuibEnt Ent;
};
struct TickCmd : Quib::NfSignal {
    int Frame = 0;
};
struct Score : Quib::Data {
    int Total = 0;
};

// A small battle-like frame: movement over a two-component filter, signals written and read by the
// systems after, a next-frame command, a data record, a component that comes and goes.
class MoveSystem : public Quib::IQuibSystem, public Quib::IQuibInitSystem, public Quib::IQuibRunSystem {
public:
    void Fields(Quib::FieldVisitor& f) override { f(_ecs, _pos, _vel, _moving, _moved, _tick); }
    void Init(Quib::IQuibSystemsInitData&) override {
        for (int i = 0; i < 200; ++i) {
            const QuibEnt ent = _ecs->CreateEnt();
            _pos.Add(ent).X = i;
            _vel.Add(ent).Dx = 1 + i % 3;
        }
    }
    void Run() override {
        for (QuibEnt ent : _moving) {
            _pos.Get(ent).X += _vel.Get(ent).Dx;
            _moved.Add().Ent = ent;
        }
        _tick.AddNf().Frame = ++_frame;
    }

private:
    Quib::QuibEcs* _ecs = nullptr;
    Quib::IQuibCompFull<Pos> _pos;
    Quib::IQuibCompFull<Vel> _vel;
    Quib::QuibFilter<Pos, Vel>::Exc<Stunned> _moving;
    Quib::IQuibSignalWrite<MovedEv> _moved;
    Quib::IQuibNfSignalWrite<TickCmd> _tick;
    int _frame = 0;
};

// Listed first; reads what the mover writes, so it runs after it.
class ScoreSystem : public Quib::IQuibSystem, public Quib::IQuibInitSystem, public Quib::IQuibRunSystem {
public:
    void Fields(Quib::FieldVisitor& f) override { f(_moved, _tick, _score, _pos, _stunned); }
    void Init(Quib::IQuibSystemsInitData&) override { _score.Add(); }
    void Run() override {
        Score& score = _score.GetAny();
        for (const MovedEv& ev : _moved) {
            if (_pos.Get(ev.Ent).X % 7 == 0) _stunned.AddOrGet(ev.Ent);
            score.Total += 1;
        }
        for (const TickCmd& tick : _tick)
            score.Total += tick.Frame;
        for (QuibEnt ent : _stunnedOnes) {
            _stunned.TryRemove(ent);
            break;
        }
        Total = score.Total;
    }
    int Total = 0;

    void BindStunnedFilter(Quib::QuibEcs& ecs) { _stunnedOnes = ecs.GetFilter<Quib::QuibFilter<Stunned>>(); }

private:
    Quib::IQuibSignalRead<MovedEv> _moved;
    Quib::IQuibNfSignalRead<TickCmd> _tick;
    Quib::IQuibDataFull<Score> _score;
    Quib::IQuibCompGet<Pos> _pos;
    Quib::IQuibCompFull<Stunned> _stunned;
    Quib::QuibFilter<Stunned> _stunnedOnes;
};

} // namespace ContextSteadyFixture

namespace {

using namespace ContextFixture;
using namespace ContextSteadyFixture;

TEST(ContextSteadyRun, AWarmFrameAllocatesNothing) {
    TestContext ctx;
    auto& feature = ctx.AddGroup(0);
    ScoreSystem& score = feature.Add<ScoreSystem>();
    feature.Add<MoveSystem>();
    score.BindStunnedFilter(ctx.Ecs());
    ctx.InitAndSwitch();
    const std::size_t start = TestSupport::AllocationCount();
    ctx.Run();
    EXPECT_GT(TestSupport::AllocationCount() - start, 0u)
        << "the first frame builds the world; the counter sees it";
    for (int i = 0; i < 30; ++i)
        ctx.Run();

    const std::size_t before = TestSupport::AllocationCount();
    for (int i = 0; i < 200; ++i)
        ctx.Run();
    EXPECT_EQ(TestSupport::AllocationCount() - before, 0u);
    EXPECT_GT(score.Total, 200 * 100) << "the frames did real work";
}

} // namespace
