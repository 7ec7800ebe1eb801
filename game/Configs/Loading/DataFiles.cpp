#include "game/Configs/Loading/DataFiles.h"

#include "game/Configs/Loading/DataError.h"

#include <fmt/format.h>

namespace Game {

DataFiles::DataFiles(FileReader reader) : _read(std::move(reader)) {}

JsonNode DataFiles::Open(const std::string& relative) {
    auto file = std::make_unique<LoadedFile>();
    file->Name = relative;
    const auto text = _read(relative);
    if (!text) throw DataError(relative, "", "the file to exist and be readable");
    try {
        file->Doc = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        throw DataError(relative, "", fmt::format("valid JSON (parse error at byte {})", e.byte));
    }
    _files.push_back(std::move(file));
    return JsonNode(_files.back()->Doc, _files.back()->Name, "");
}

} // namespace Game
