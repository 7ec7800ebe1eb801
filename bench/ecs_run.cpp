// One ECS frame (Run) of a group of 31 systems with empty bodies: the cost of the framework itself.
#include "framework/Context/QuibContextBase.h"
#include "framework/Injection/FieldVisitor.h"

#include <benchmark/benchmark.h>
#include <utility>

namespace {

constexpr int kSystems = 31;

template <int N> struct Sig : Quib::Signal { int Value = 0; };
template <int N> struct Later : Quib::NfSignal { int Value = 0; };

template <int N> class EmptySystem : public Quib::IQuibSystem, public Quib::IQuibRunSystem {
public:
    void Run() override {}
};

// Declares signal fields like a game system (reads its predecessor's signal, writes its own and a
// next-frame one) so the group is really ordered and the frame end walks real pools; the body stays empty.
// Listed last to first, so the orderer has to move every writer ahead.
template <int N> class WiredSystem : public Quib::IQuibSystem, public Quib::IQuibRunSystem {
public:
    void Fields(Quib::FieldVisitor& f) override { f(_read, _write, _later); }
    void Run() override {}

private:
    Quib::IQuibSignalRead<Sig<(N == 0 ? kSystems : N - 1)>> _read; // the first reads a type nobody writes
    Quib::IQuibSignalWrite<Sig<N>> _write;
    Quib::IQuibNfSignalWrite<Later<N>> _later;
};

template <template <int> class System> class AllSystems : public Quib::QuibFeatureBase {
public:
    AllSystems() { Add(std::make_integer_sequence<int, kSystems>{}); }

private:
    template <int... N> void Add(std::integer_sequence<int, N...>) {
        (AddSystem<System<kSystems - 1 - N>>(), ...);
    }
};

struct InitData : Quib::IQuibServicesInitData, Quib::IQuibSystemsInitData {};

template <template <int> class System> class BenchContext : public Quib::QuibContextBase {
public:
    BenchContext() {
        _groups.emplace_back(0, FeatureList{});
        _groups.back().second.push_back(std::make_unique<AllSystems<System>>());
    }

protected:
    FeaturesGroupList& FeaturesGroups() override { return _groups; }

private:
    FeaturesGroupList _groups;
};

template <template <int> class System> void RunGroup(benchmark::State& state) {
    BenchContext<System> ctx;
    InitData data;
    ctx.Init(data, data);
    ctx.RequestFeaturesGroupSwitchOnNextRun(0);
    ctx.Run();
    for (auto _ : state)
        ctx.Run();
    state.counters["systems"] = kSystems;
    state.counters["pools"] = ctx.Pools().PoolsCount();
}

void BM_Run31EmptySystems(benchmark::State& state) {
    RunGroup<EmptySystem>(state);
}
void BM_Run31EmptySystemsWithSignalFields(benchmark::State& state) {
    RunGroup<WiredSystem>(state);
}

} // namespace

BENCHMARK(BM_Run31EmptySystems);
BENCHMARK(BM_Run31EmptySystemsWithSignalFields);
