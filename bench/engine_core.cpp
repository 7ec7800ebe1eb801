// The platform layer's per-frame costs: an empty frame of the loop, resuming waiting
// tasks, the random streams, the log and the main-thread hand-off; and one preference
// write (disk bound: it fsyncs).
#include "engine/App/App.h"
#include "engine/App/HeadlessBackend.h"
#include "engine/LogStream.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Tasks/Task.h"
#include "engine/Tasks/Waits.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

// A headless frame with `hooks` empty hooks in each of the eight phases.
void BM_HeadlessFrame(benchmark::State& state) {
    Engine::App app(std::make_unique<Engine::HeadlessBackend>());
    int calls = 0;
    for (Engine::EFramePhase phase : Engine::AllFramePhases)
        for (int i = 0; i < state.range(0); ++i)
            app.AddHook(phase, [&calls] { ++calls; });
    for (auto _ : state)
        app.Frame(1.0 / 60.0);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_HeadlessFrame)->Arg(0)->Arg(4);

Engine::Task<> EveryFrame(int& resumes) {
    for (;;) {
        co_await Engine::NextFrame();
        ++resumes;
    }
}

// One frame's task phase with N tasks that wait a frame at a time; per task figures.
void BM_PumpNextFrame(benchmark::State& state) {
    Engine::Time::Reset();
    int resumes = 0;
    std::vector<Engine::Task<>> tasks;
    for (int i = 0; i < state.range(0); ++i)
        tasks.push_back(EveryFrame(resumes));
    for (auto _ : state) {
        Engine::Time::Advance(1.0 / 60.0);
        Engine::Scheduler::Pump();
    }
    state.SetItemsProcessed(resumes);
    Engine::Scheduler::Reset();
}
BENCHMARK(BM_PumpNextFrame)->Arg(10)->Arg(1000);

// Tasks waiting on a delay that is not yet due: the cost of checking them.
void BM_PumpPendingDelays(benchmark::State& state) {
    Engine::Time::Reset();
    auto wait = []() -> Engine::Task<> { co_await Engine::Delay(1e9f); };
    std::vector<Engine::Task<>> tasks;
    for (int i = 0; i < state.range(0); ++i)
        tasks.push_back(wait());
    for (auto _ : state) {
        Engine::Time::Advance(1.0 / 60.0);
        Engine::Scheduler::Pump();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Engine::Scheduler::Reset();
}
BENCHMARK(BM_PumpPendingDelays)->Arg(1000);

void BM_RandomValue(benchmark::State& state) {
    Engine::Random::Seed(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::Random::Value());
}
BENCHMARK(BM_RandomValue);

void BM_RandomRangeInt(benchmark::State& state) {
    Engine::Random::Seed(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::Random::Range(0, 7));
}
BENCHMARK(BM_RandomRangeInt);

// A combat-style log line to one subscriber, stderr echo off.
void BM_LogStreamWrite(benchmark::State& state) {
    Engine::LogStream::SetEcho(false);
    std::size_t chars = 0;
    const int id =
        Engine::LogStream::Subscribe([&chars](std::string_view m, auto, auto) { chars += m.size(); });
    for (auto _ : state)
        Engine::LogStream::Write(Engine::ELogType::Log, "[ResolveCombatSys] UnitA :12 UnitB:9");
    Engine::LogStream::Unsubscribe(id);
    Engine::LogStream::SetEcho(true);
    benchmark::DoNotOptimize(chars);
}
BENCHMARK(BM_LogStreamWrite);

void BM_DispatcherPostAndDrain(benchmark::State& state) {
    int ran = 0;
    for (auto _ : state) {
        Engine::MainThreadDispatcher::Post([&ran] { ++ran; });
        Engine::MainThreadDispatcher::Drain();
    }
    benchmark::DoNotOptimize(ran);
}
BENCHMARK(BM_DispatcherPostAndDrain);

// One SetInt: serialise, write a temporary file, fsync, rename, fsync the folder.
void BM_PreferencesSetInt(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("bench-prefs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        Engine::Preferences prefs(dir / "prefs.json");
        for (int i = 0; i < 20; ++i)
            prefs.SetString("kestro_modules_key_" + std::to_string(i), "value");
        int n = 0;
        for (auto _ : state)
            prefs.SetInt("SaveFileCreated", ++n);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PreferencesSetInt)->Unit(benchmark::kMicrosecond);

} // namespace
