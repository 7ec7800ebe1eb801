// The cost of the pause-time save (encode, decode, the atomic write with its fsyncs)
// and of a log line, dropped by the level filter or delivered to a listener.
#include "debugconsole/Logger/QuibLogger.h"
#include "engine/LogStream.h"
#include "engine/Preferences.h"
#include "game/Models/ModelsCtx.h"
#include "saves/QuibSaver.h"
#include "saves/QuibSerializer.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

namespace {

// The logger calls below take an enum value as their tag; one value is enough here.
enum class EBenchTag { Bench };

Game::ModelsCtx Progress() {
    Game::ModelsCtx m;
    m.GameVer = "1.0.0";
    m.BalanceVer = Game::EBalanceVer::V4Control;
    // Must come before the lines below, which follow the Game, Area and Currency pointers without
    // a check.
    m.FixNulls();
    // Three equal entries, each built from {true, 4}.
    m.Game->Area->UnitTypeToModel = std::vector<Game::ModelAreaUnit>(3, {true, 4});
    m.Game->Currency->Ms = 12345.5f;
    return m;
}

void SaveEncode(benchmark::State& state) {
    // Built once outside the loop, so only the encoding is timed.
    auto model = Progress();
    for (auto _ : state)
        benchmark::DoNotOptimize(Quib::QuibSerializer::Serialize(model));
}
BENCHMARK(SaveEncode);

void SaveDecode(benchmark::State& state) {
    auto bytes = Quib::QuibSerializer::Serialize(Progress());
    for (auto _ : state)
        benchmark::DoNotOptimize(Quib::QuibSerializer::Deserialize<Game::ModelsCtx>(bytes));
    // Total bytes are the encoded size times the iterations, which makes the reported throughput
    // one of encoded input, not of the decoded model.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(SaveDecode);

// What a pause costs: encode and replace the file durably.
void SaveMainToDisk(benchmark::State& state) {
    // A writable array, because mkdtemp replaces the six X characters in place.
    char pattern[] = "/tmp/bench-saves-XXXXXX";
    std::filesystem::path dir = ::mkdtemp(pattern);
    {
        // The inner scope ends the saver and then the preferences before their folder is removed.
        // The saver is handed prefs, so prefs is declared first and destroyed last.
        Engine::Preferences prefs(dir / "prefs.json");
        Quib::QuibSaver saver(dir, prefs);
        auto model = Progress();
        for (auto _ : state)
            saver.SaveMain(model);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(SaveMainToDisk)->Unit(benchmark::kMicrosecond);

void LogBelowMinimalLevel(benchmark::State& state) {
    Quib::QuibLoggerConfig config;
    // Verb logs below Warning, so the loop measures a call that the filter rejects.
    config.MinimalLogType = Quib::ELogType::Warning;
    Quib::QuibLogger::Init(config);
    for (auto _ : state)
        Quib::QuibLogger::Verb(EBenchTag::Bench, "dropped");
}
BENCHMARK(LogBelowMinimalLevel);

void LogToCustomListener(benchmark::State& state) {
    Engine::LogStream::SetEcho(false);
    Quib::QuibLoggerConfig config;
    // One listener slot, index 0, which has to be configured by Init before SetCustomListener
    // fills it.
    config.CustomListenersCount = 1;
    Quib::QuibLogger::Init(config);
    std::size_t count = 0;
    Quib::QuibLogger::SetCustomListener(0, [&count](const Quib::LogItem&) { ++count; });
    for (auto _ : state)
        Quib::QuibLogger::Info(EBenchTag::Bench, "a line of about forty characters here");
    benchmark::DoNotOptimize(count);
    // The listener refers to the local count, so the logger is set up afresh before that variable
    // goes out of scope.
    Quib::QuibLogger::Init({});
}
BENCHMARK(LogToCustomListener);

} // namespace
