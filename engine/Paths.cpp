#include "engine/Paths.h"

#include "engine/LogStream.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace Engine {
namespace {

std::filesystem::path EnvPath(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return {};
    return std::filesystem::path(value);
}

std::filesystem::path Ensure(std::filesystem::path dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        LogStream::Write(ELogType::Warning, "cannot create folder " + dir.string() + ": " + ec.message());
    }
    return dir;
}

} // namespace

std::filesystem::path Paths::Root() {
    if (auto home = EnvPath("QUIB_HOME"); !home.empty()) return home;
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (auto xdg = EnvPath("XDG_DATA_HOME"); !xdg.empty() && xdg.is_absolute()) return xdg / "towers";
    if (auto home = EnvPath("HOME"); !home.empty()) return home / ".local" / "share" / "towers";
    std::error_code ec;
    return std::filesystem::current_path(ec) / ".towers";
}

std::filesystem::path Paths::PersistentData() {
    return Ensure(Root() / "persistent");
}

std::filesystem::path Paths::Files() {
    return Ensure(Root() / "files");
}

} // namespace Engine
