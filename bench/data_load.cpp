// Start-up cost of the authored data: reading, parsing and checking the whole shipped set.
#include "game/Configs/Loading/DataLoader.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

void BM_LoadShippedDataFromDisk(benchmark::State& state) {
    for (auto _ : state) {
        // Loader and data live for one iteration, so the time includes building the loader and
        // freeing the data.
        auto data = Game::DataLoader(Game::DataLoader::DefaultRoot()).Load();
        benchmark::DoNotOptimize(data.Configs.get());
    }
}
BENCHMARK(BM_LoadShippedDataFromDisk)->Unit(benchmark::kMillisecond);

// Parsing and checking alone, with the files already in memory.
void BM_LoadShippedDataFromMemory(benchmark::State& state) {
    std::map<std::string, std::string> files;
    const auto root = Game::DataLoader::DefaultRoot();
    std::size_t bytes = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        // Keys are relative to the root, with forward slashes on every platform; the lookup below
        // finds a file only when the loader asks for it in this same form.
        auto& text = files[std::filesystem::relative(e.path(), root).generic_string()];
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        bytes += text.size();
    }
    for (auto _ : state) {
        // The callback returns a copy of the text, so copying is part of the time; nullopt marks a
        // name that isn't in the map.
        Game::DataLoader loader([&](const std::string& rel) -> std::optional<std::string> {
            const auto it = files.find(rel);
            if (it == files.end()) return std::nullopt;
            return it->second;
        });
        auto data = loader.Load();
        benchmark::DoNotOptimize(data.Configs.get());
    }
    // bytes is the size of every regular file under the root, counted once per iteration.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_LoadShippedDataFromMemory)->Unit(benchmark::kMillisecond);

} // namespace
