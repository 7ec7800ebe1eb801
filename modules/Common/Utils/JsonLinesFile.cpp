#include "modules/Common/Utils/JsonLinesFile.h"

#include "engine/Paths.h"
#include "modules/Common/Logs/ModulesLogger.h"

#include <fstream>

namespace KestroModules::Common::Utils {

void JsonLinesFile::Append(const nlohmann::json& line) {
    std::error_code ec;
    std::filesystem::create_directories(_file.parent_path(), ec);
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out && !_failing) {
        _failing = true;
        Logs::ModulesLogger::Error(Logs::ELogTag::Analytics, "could not write " + _file.string());
    }
}

std::filesystem::path JsonLinesFile::InDataFolder(std::string_view name) {
    return Engine::Paths::PersistentData() / "sdk" / std::string(name);
}

} // namespace KestroModules::Common::Utils
