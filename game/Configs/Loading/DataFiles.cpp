/*
 * Reads a file through the supplied reader, parses it and keeps the document so that the returned
 * node can point into it. Every standard exception from reading or parsing leaves as a DataError
 * naming the file.
 */
#include "game/Configs/Loading/DataFiles.h"

#include "game/Configs/Loading/DataError.h"

#include <fmt/format.h>

namespace Game {

DataFiles::DataFiles(FileReader reader) : _read(std::move(reader)) {}

JsonNode DataFiles::Open(const std::string& relative) {
    auto file = std::make_unique<LoadedFile>();
    file->Name = relative;
    std::optional<std::string> text;
    try {
        text = _read(relative);
    } catch (const DataError&) {
        // Rethrown as it is, so the handler below does not wrap it in a second message.
        throw;
    } catch (const std::exception& e) {
        throw DataError(relative, "", fmt::format("a readable regular file ({})", e.what()));
    }
    if (!text) throw DataError(relative, "", "the file to exist and be readable");
    try {
        file->Doc = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        throw DataError(relative, "", fmt::format("valid JSON (parse error at byte {})", e.byte));
    } catch (const nlohmann::json::exception& e) {
        // A number too large for a double (1e400) and the like.
        throw DataError(relative, "", fmt::format("valid JSON ({})", e.what()));
    }
    // The node points at the stored document and name, so it is valid only until Clear.
    _files.push_back(std::move(file));
    return JsonNode(_files.back()->Doc, _files.back()->Name, "");
}

} // namespace Game
