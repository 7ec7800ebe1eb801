#pragma once

#include "game/Configs/Loading/JsonNode.h"

#include <deque>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Game {

// The authored files read so far, kept alive while the readers hold JsonNodes into them.
class DataFiles {
public:
    // Reads a file by its path relative to the data folder; empty when it is not there. It may
    // throw for a file it refuses (not a regular file, too large): that becomes a DataError.
    using FileReader = std::function<std::optional<std::string>(const std::string& relative)>;

    explicit DataFiles(FileReader reader);

    // Parses the file; a missing, refused or unreadable file or bad JSON throws DataError naming it.
    JsonNode Open(const std::string& relative);
    void Clear() { _files.clear(); }

private:
    struct LoadedFile {
        std::string Name;
        nlohmann::json Doc;
    };

    FileReader _read;
    std::deque<std::unique_ptr<LoadedFile>> _files;
};

} // namespace Game
