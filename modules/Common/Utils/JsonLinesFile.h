#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>

namespace KestroModules::Common::Utils {

// Appends one JSON object per line to a file (the desktop stand-ins' record of what they
// were sent). Write failures are logged once, never thrown.
class JsonLinesFile {
public:
    explicit JsonLinesFile(std::filesystem::path file) : _file(std::move(file)) {}
    void Append(const nlohmann::json& line);
    const std::filesystem::path& File() const { return _file; }

    // Paths::PersistentData() / "sdk" / name.
    static std::filesystem::path InDataFolder(std::string_view name);

private:
    std::filesystem::path _file;
    bool _failing = false;
};

} // namespace KestroModules::Common::Utils
