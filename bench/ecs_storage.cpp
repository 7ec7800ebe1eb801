// ECS storage: entities, components, filters and signal pools. Counters print time per entity or per
// operation; "allocs_per_frame" counts global operator new calls of one steady frame.
#include "framework/Ecs/QuibEcs.h"
#include "framework/Pools/QuibPoolsContext.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>
#include <vector>

// The replaced operators below pair malloc with free; GCC cannot see that once they are inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<std::size_t> allocations{0};
} // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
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

benchmark::Counter PerUnit(double unitsPerIteration) {
    return benchmark::Counter(unitsPerIteration,
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_CreateDestroyEntities(benchmark::State& state) {
    Quib::QuibEcs ecs;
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

void BM_FilterOneComponent(benchmark::State& state) {
    const int count = int(state.range(0));
    Quib::QuibEcs ecs;
    auto pos = ecs.GetCompFull<Position>();
    auto filter = ecs.GetFilter<Quib::QuibFilter<Position>>();
    for (int i = 0; i < count; ++i)
        pos.Add(ecs.CreateEnt()).X = float(i);
    for (auto _ : state) {
        for (QuibEnt e : filter)
            pos.Get(e).X += 1.0f;
        benchmark::ClobberMemory();
    }
    state.counters["per_entity"] = PerUnit(count);
}
BENCHMARK(BM_FilterOneComponent)->Arg(Million)->Arg(10'000)->Unit(benchmark::kMicrosecond);

void BM_FilterTwoComponents(benchmark::State& state) {
    const int count = int(state.range(0));
    Quib::QuibEcs ecs;
    auto pos = ecs.GetCompFull<Position>();
    auto vel = ecs.GetCompFull<Velocity>();
    auto filter = ecs.GetFilter<Quib::QuibFilter<Position, Velocity>>();
    for (int i = 0; i < count; ++i) {
        const QuibEnt e = ecs.CreateEnt();
        pos.Add(e);
        auto& v = vel.Add(e);
        v.X = 1.0f;
        v.Y = float(i % 7);
    }
    for (auto _ : state) {
        for (QuibEnt e : filter) {
            Position& p = pos.Get(e);
            const Velocity& v = vel.Get(e);
            p.X += v.X;
            p.Y += v.Y;
        }
        benchmark::ClobberMemory();
    }
    state.counters["per_entity"] = PerUnit(count);
}
BENCHMARK(BM_FilterTwoComponents)->Arg(Million)->Arg(10'000)->Unit(benchmark::kMicrosecond);

void BM_Signals1000WriteReadFrameEnd(benchmark::State& state) {
    Quib::QuibPoolsContext pools;
    auto write = pools.GetSignalWrite<HitEv>();
    auto read = pools.GetSignalRead<HitEv>();
    constexpr int Signals = 1000;
    long long total = 0;
    const auto before = allocations.load();
    for (auto _ : state) {
        for (int i = 0; i < Signals; ++i) {
            HitEv& ev = write.Add();
            ev.Target = QuibEnt{i, 1};
            ev.Damage = i & 15;
        }
        for (HitEv& ev : read)
            total += ev.Damage;
        pools.OnNextFrame();
    }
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
            if ((e.Id + frame) % 97 == 0) write.Add().Target = e;
        }
        for (HitEv& ev : read) {
            vel.Remove(ev.Target);
            ecs.DestroyEnt(ev.Target);
            const QuibEnt n = ecs.CreateEnt();
            pos.Add(n);
            vel.Add(n).X = 1.0f;
        }
        pools.OnNextFrame();
    };
    for (int i = 0; i < 200; ++i)
        runFrame();
    std::size_t allocs = 0;
    for (auto _ : state) {
        const auto before = allocations.load(std::memory_order_relaxed);
        runFrame();
        allocs += allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(allocs), benchmark::Counter::kAvgIterations);
    state.counters["per_entity"] = PerUnit(10'000);
}
BENCHMARK(BM_SteadyFrameAllocations);

} // namespace
