// Feeds one authored data file (picked by the first byte) with arbitrary bytes; the rest of the data set
// is the shipped one. The loader must answer with a DataError or a loaded set, never crash.
#include "game/Configs/Loading/DataError.h"
#include "game/Configs/Loading/DataLoader.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

const std::map<std::string, std::string>& Shipped() {
    static const auto files = [] {
        std::map<std::string, std::string> out;
        const auto root = Game::DataLoader::DefaultRoot();
        for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
            if (!e.is_regular_file()) continue;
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
    auto target = files.begin();
    std::advance(target, data[0] % files.size());
    const std::string replaced(reinterpret_cast<const char*>(data + 1), size - 1);
    Game::DataLoader loader([&](const std::string& relative) -> std::optional<std::string> {
        if (relative == target->first) return replaced;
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
