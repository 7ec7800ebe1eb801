// ECS storage: entities, components, filters and signal pools. Counters print time per entity or per
// operation; "allocs_per_frame" counts global operator new calls of one steady frame.
#include "framework/Ecs/QuibEcs.h"
#include "framework/Pools/QuibPoolsContext.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

// The replaced operators below pair malloc with free; GCC cannot see that once they are inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// Atomic because the replaced operators serve the whole process, whichever thread allocates.
// Benchmarks read it before and after a stretch of work and report the difference.
std::atomic<std::size_t> allocations{0};
} // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    // Forwards to the single-object form, so an array allocation is counted once, there.
    return ::operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using Quib::QuibEnt;

struct Position : Quib::Comp {
    float X = 0;
    float Y = 0;
};
struct Velocity : Quib::Comp {
    float X = 0;
    float Y = 0;
};
struct HitEv : Quib::Signal {
    QuibEnt Target;
    int Damage = 0;
};

constexpr int Million = 1'000'000;

// Makes a counter of time per unit: the rate is units times iterations over the measured time, and
// kInvert turns it over. With 2,000,000 units per iteration and 10 ms per iteration it shows 5 ns.
benchmark::Counter PerUnit(double unitsPerIteration) {
    return benchmark::Counter(unitsPerIteration,
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_CreateDestroyEntities(benchmark::State& state) {
    Quib::QuibEcs ecs;
    // Sized before the loop, so the vector's own allocation isn't timed. All million entities are
    // alive at once before the first is destroyed.
    std::vector<QuibEnt> ents(Million);
    for (auto _ : state) {
        for (auto& e : ents)
            e = ecs.CreateEnt();
        for (const auto& e : ents)
            ecs.DestroyEnt(e);
        benchmark::ClobberMemory();
    }
    state.counters["per_entity"] = PerUnit(2.0 * Million); // one create plus one destroy
}
BENCHMARK(BM_CreateDestroyEntities)->Unit(benchmark::kMillisecond);

void BM_AddRemoveComponent(benchmark::State& state) {
    Quib::QuibEcs ecs;
    auto pos = ecs.GetCompFull<Position>();
    auto filter = ecs.GetFilter<Quib::QuibFilter<Position>>(); // a filter that has to follow the changes
    std::vector<QuibEnt> ents(Million);
    for (auto& e : ents)
        e = ecs.CreateEnt();
    for (auto _ : state) {
        // The entities exist before timing starts, so the loop pays only for the component changes
        // and for keeping the filter up to date.
        for (const auto& e : ents)
            pos.Add(e).X = 1.0f;
        for (const auto& e : ents)
            pos.Remove(e);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(filter.Count());
    state.counters["per_op"] = PerUnit(2.0 * Million); // one add plus one remove
}
BENCHMARK(BM_AddRemoveComponent)->Unit(benchmark::kMillisecond);

// Times the filter loop (as the benchmark's time) and the same loop over plain dense arrays in the same
// process; prints both per entity and their ratio.
template <class FilterLoop, class DenseLoop>
void AgainstDense(benchmark::State& state, int count, FilterLoop filterLoop, DenseLoop denseLoop) {
    using Clock = std::chrono::steady_clock;
    // The braces zero both sums; a duration<double> declared without them would start with an
    // undefined value.
    std::chrono::duration<double> filterTime{}, denseTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        filterLoop();
        // Makes the compiler treat the loop's writes as seen, so it can't drop them or push them
        // past the next clock read.
        benchmark::ClobberMemory();
        const auto t1 = Clock::now();
        denseLoop();
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        filterTime += t1 - t0;
        denseTime += t2 - t1;
        // Only the filter loop's time is reported, so a benchmark that calls this must be
        // registered with UseManualTime. The per_entity counter then rests on that time too,
        // without the dense loop.
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    // Each iteration visits count entities in both loops. 100 iterations over 10,000 entities are
    // 1,000,000 visits, so 0.5 ms of dense time in total gives 0.5 ns per visit.
    const double visits = double(state.iterations()) * count;
    state.counters["per_entity"] = PerUnit(count);
    state.counters["dense_ns"] = denseTime.count() * 1e9 / visits;
    // Above 1 the filter loop is slower than the plain array; 2 means it takes twice as long.
    state.counters["vs_dense"] = filterTime.count() / denseTime.count();
}

// The same positions twice, as components in an ECS and in a plain vector of the same type, so the
// two loops do equal arithmetic on equal amounts of data.
struct OneComponent {
    explicit OneComponent(int count) : dense(std::size_t(count)) {
        for (int i = 0; i < count; ++i) {
            pos.Add(ecs.CreateEnt()).X = float(i);
            dense[std::size_t(i)].X = float(i);
        }
    }
    void Dense() {
        for (Position& p : dense)
            p.X += 1.0f;
    }
    // Must stay above pos and filter: members are initialised in declaration order and both are
    // obtained from ecs. The constructor body runs last, so the filter already exists when the
    // components are added.
    Quib::QuibEcs ecs;
    Quib::IQuibCompFull<Position> pos = ecs.GetCompFull<Position>();
    Quib::QuibFilter<Position> filter = ecs.GetFilter<Quib::QuibFilter<Position>>();
    std::vector<Position> dense;
};

struct TwoComponents {
    explicit TwoComponents(int count) : densePos(std::size_t(count)), denseVel(std::size_t(count)) {
        for (int i = 0; i < count; ++i) {
            const QuibEnt e = ecs.CreateEnt();
            pos.Add(e);
            auto& v = vel.Add(e);
            // Writes the same velocity to both copies; for i = 9, X is 1 and Y is 9 % 7 = 2.
            v.X = denseVel[std::size_t(i)].X = 1.0f;
            v.Y = denseVel[std::size_t(i)].Y = float(i % 7);
        }
    }
    void Dense() {
        for (std::size_t i = 0; i < densePos.size(); ++i) {
            densePos[i].X += denseVel[i].X;
            densePos[i].Y += denseVel[i].Y;
        }
    }
    // Declared first for the same reason as in OneComponent: pos, vel and filter are obtained from
    // it.
    Quib::QuibEcs ecs;
    Quib::IQuibCompFull<Position> pos = ecs.GetCompFull<Position>();
    Quib::IQuibCompFull<Velocity> vel = ecs.GetCompFull<Velocity>();
    Quib::QuibFilter<Position, Velocity> filter = ecs.GetFilter<Quib::QuibFilter<Position, Velocity>>();
    std::vector<Position> densePos;
    std::vector<Velocity> denseVel;
};

// Members with their components from the slots the filter keeps.
void BM_FilterOneComponent(benchmark::State& state) {
    const int count = int(state.range(0));
    OneComponent w(count);
    AgainstDense(
        state, count,
        [&] {
            for (auto [e, p] : w.filter.Each(w.pos))
                p.X += 1.0f;
        },
        [&] { w.Dense(); });
}
BENCHMARK(BM_FilterOneComponent)->Arg(Million)->Arg(10'000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_FilterTwoComponents(benchmark::State& state) {
    const int count = int(state.range(0));
    TwoComponents w(count);
    AgainstDense(
        state, count,
        [&] {
            for (auto [e, p, v] : w.filter.Each(w.pos, w.vel)) {
                p.X += v.X;
                p.Y += v.Y;
            }
        },
        [&] { w.Dense(); });
}
BENCHMARK(BM_FilterTwoComponents)->Arg(Million)->Arg(10'000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same loop once churn has scattered the members over the pool: every other member lost its component
// and got it back in reverse order, so neighbouring members' components no longer lie side by side.
void BM_FilterOneComponentScattered(benchmark::State& state) {
    const int count = int(state.range(0));
    OneComponent w(count);
    // The members are collected first because removing components while walking the filter would
    // change the filter under the loop.
    std::vector<QuibEnt> churned;
    for (QuibEnt e : w.filter)
        if (e.Id % 2 == 0) churned.push_back(e);
    for (QuibEnt e : churned)
        w.pos.Remove(e);
    // Members 2, 4 and 6 lose their components in that order and get them back as 6, 4, 2. The
    // dense vector stays in order, so vs_dense also shows the cost of the scattering.
    for (auto it = churned.rbegin(); it != churned.rend(); ++it)
        w.pos.Add(*it).X = float(it->Id);
    AgainstDense(
        state, count,
        [&] {
            for (auto [e, p] : w.filter.Each(w.pos))
                p.X += 1.0f;
        },
        [&] { w.Dense(); });
}
BENCHMARK(BM_FilterOneComponentScattered)->Arg(Million)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The handle loop with a checked Get per component, as most systems write it.
void BM_FilterOneComponentGet(benchmark::State& state) {
    const int count = int(state.range(0));
    OneComponent w(count);
    AgainstDense(
        state, count,
        [&] {
            for (QuibEnt e : w.filter)
                w.pos.Get(e).X += 1.0f;
        },
        [&] { w.Dense(); });
}
BENCHMARK(BM_FilterOneComponentGet)
    ->Arg(Million)
    ->Arg(10'000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_FilterTwoComponentsGet(benchmark::State& state) {
    const int count = int(state.range(0));
    TwoComponents w(count);
    AgainstDense(
        state, count,
        [&] {
            // Two lookups per member, one in each pool; BM_FilterTwoComponents does the same sums
            // through Each, so the difference between the two is the price of the lookups.
            for (QuibEnt e : w.filter) {
                Position& p = w.pos.Get(e);
                const Velocity& v = w.vel.Get(e);
                p.X += v.X;
                p.Y += v.Y;
            }
        },
        [&] { w.Dense(); });
}
BENCHMARK(BM_FilterTwoComponentsGet)
    ->Arg(Million)
    ->Arg(10'000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_Signals1000WriteReadFrameEnd(benchmark::State& state) {
    Quib::QuibPoolsContext pools;
    auto write = pools.GetSignalWrite<HitEv>();
    auto read = pools.GetSignalRead<HitEv>();
    constexpr int Signals = 1000;
    long long total = 0;
    // Taken before the first frame, so allocs_total includes the growth of the pool and is a sum
    // over the whole run, not a figure per frame.
    const auto before = allocations.load();
    for (auto _ : state) {
        for (int i = 0; i < Signals; ++i) {
            HitEv& ev = write.Add();
            // The handle is made by hand because there is no ECS here; it is only carried along
            // and never looked up.
            ev.Target = QuibEnt{i, 1};
            // Damage runs from 0 to 15 over and over: 1000 signals hold 62 full runs of 120 and
            // then 0 to 7, so a frame writes 7468 in total.
            ev.Damage = i & 15;
        }
        for (HitEv& ev : read)
            total += ev.Damage;
        pools.OnNextFrame();
    }
    // Keeps the sum in use; otherwise the compiler could drop the reading loop's work.
    benchmark::DoNotOptimize(total);
    state.counters["per_signal"] = PerUnit(Signals);
    // The first frames grow the pool; after that a frame allocates nothing.
    state.counters["allocs_total"] = double(allocations.load() - before);
}
BENCHMARK(BM_Signals1000WriteReadFrameEnd);

// A steady frame of storage work on 10,000 entities: iterate, write and consume signals, move components
// in and out of a filter, destroy and recreate entities, frame end.
void BM_SteadyFrameAllocations(benchmark::State& state) {
    Quib::QuibEcs ecs;
    Quib::QuibPoolsContext pools;
    auto pos = ecs.GetCompFull<Position>();
    auto vel = ecs.GetCompFull<Velocity>();
    auto moving = ecs.GetFilter<Quib::QuibFilter<Position, Velocity>>();
    auto write = pools.GetSignalWrite<HitEv>();
    auto read = pools.GetSignalRead<HitEv>();
    for (int i = 0; i < 10'000; ++i) {
        const QuibEnt e = ecs.CreateEnt();
        pos.Add(e);
        vel.Add(e).X = 1.0f;
    }
    int frame = 0;
    auto runFrame = [&] {
        ++frame;
        for (QuibEnt e : moving) {
            Position& p = pos.Get(e);
            p.X += vel.Get(e).X;
            // Adding the frame number moves the choice along: frame 3 picks ids 94 and 191, frame
            // 4 picks 93 and 190. Targets are only noted here, since destroying them now would
            // change the filter while it is being walked.
            if ((e.Id + frame) % 97 == 0) write.Add().Target = e;
        }
        // Runs after the walk over moving has ended, so it may change the filter's members. The
        // filter visits each entity once, so a target has one signal per frame, and each destroyed
        // entity is replaced by one new, keeping the population at 10,000.
        for (HitEv& ev : read) {
            vel.Remove(ev.Target);
            ecs.DestroyEnt(ev.Target);
            const QuibEnt n = ecs.CreateEnt();
            pos.Add(n);
            vel.Add(n).X = 1.0f;
        }
        pools.OnNextFrame();
    };
    // 200 untimed frames cover the 97-frame cycle of targets twice, so the storage has grown to
    // its working size before allocations are counted.
    for (int i = 0; i < 200; ++i)
        runFrame();
    std::size_t allocs = 0;
    for (auto _ : state) {
        // Read right around the frame, so allocations made by the benchmark library between
        // iterations aren't counted.
        const auto before = allocations.load(std::memory_order_relaxed);
        runFrame();
        allocs += allocations.load(std::memory_order_relaxed) - before;
    }
    // kAvgIterations divides the sum by the number of iterations: 50 allocations over 100 frames
    // show as 0.5.
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(allocs), benchmark::Counter::kAvgIterations);
    state.counters["per_entity"] = PerUnit(10'000);
}
BENCHMARK(BM_SteadyFrameAllocations);

} // namespace
