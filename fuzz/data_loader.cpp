// Feeds one authored data file with arbitrary bytes; the rest of the data set is the shipped one.
// An input is the file's path relative to the data folder, a line feed, then the file's bytes, so a
// corpus made of the shipped files (see ./test.sh) starts the fuzzer from real numbers and nesting.
// An input whose first line names no shipped file replaces the file picked by its first byte. The
// loader must answer with a DataError or a loaded set, never crash, hang or let another exception out.
#include "game/Configs/Loading/DataError.h"
#include "game/Configs/Loading/DataLoader.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

namespace {

const std::map<std::string, std::string>& Shipped() {
    static const auto files = [] {
        std::map<std::string, std::string> out;
        const auto root = Game::DataLoader::DefaultRoot();
        for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
            if (!e.is_regular_file() || e.path().extension() != ".json") continue;
            std::ifstream in(e.path(), std::ios::binary);
            out[std::filesystem::relative(e.path(), root).generic_string()] =
                std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        }
        return out;
    }();
    return files;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& files = Shipped();
    if (size == 0 || files.empty()) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    auto target = files.end();
    std::string_view replaced = input.substr(1);
    if (const auto eol = input.find('\n'); eol != std::string_view::npos) {
        target = files.find(std::string(input.substr(0, eol)));
        if (target != files.end()) replaced = input.substr(eol + 1);
    }
    if (target == files.end()) {
        target = files.begin();
        std::advance(target, data[0] % files.size());
    }
    const std::string text(replaced);
    Game::DataLoader loader([&](const std::string& relative) -> std::optional<std::string> {
        if (relative == target->first) return text;
        const auto it = files.find(relative);
        if (it == files.end()) return std::nullopt;
        return it->second;
    });
    try {
        loader.Load();
    } catch (const Game::DataError&) {
    }
    return 0;
}
