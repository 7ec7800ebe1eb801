/*
 * Works out the program's data folders from the environment and the app name. PersistentData and
 * Files append their folder to Root, which passes the stored name to RootOf, and Ensure creates
 * the result. The name sits in one mutex-guarded slot and should be set before the first path is
 * asked for, since earlier calls use the fallback name.
 */
#include "engine/Paths.h"

#include "engine/LogStream.h"

#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Engine {
namespace {

std::filesystem::path EnvPath(const char* name) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset.
    if (value == nullptr || *value == '\0') return {};
    return std::filesystem::path(value);
}

// Failure is only logged; the path is returned anyway, so callers meet the error when they open a
// file.
std::filesystem::path Ensure(std::filesystem::path dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        LogStream::Write(ELogType::Warning, "cannot create folder " + dir.string() + ": " + ec.message());
    }
    return dir;
}

// The one name of the running program, given once by its executable.
struct NameSlot {
    std::mutex Lock;
    std::string Name;
};

NameSlot& TheName() {
    static NameSlot slot;
    return slot;
}

} // namespace

void Paths::SetAppName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        throw std::invalid_argument("an app name is one folder name, not '" + std::string(name) + "'");
    NameSlot& slot = TheName();
    const std::scoped_lock lock(slot.Lock);
    // Repeating the same name is accepted.
    if (!slot.Name.empty() && slot.Name != name)
        throw std::logic_error("the app is named '" + slot.Name + "' already, not '" + std::string(name) +
                               "'");
    slot.Name = name;
}

std::string Paths::AppName() {
    NameSlot& slot = TheName();
    const std::scoped_lock lock(slot.Lock);
    return slot.Name.empty() ? std::string(UnnamedApp) : slot.Name;
}

std::filesystem::path Paths::RootOf(std::string_view appName) {
    // Used as it stands, without the app name appended.
    if (auto home = EnvPath("QUIB_HOME"); !home.empty()) return home;
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (auto xdg = EnvPath("XDG_DATA_HOME"); !xdg.empty() && xdg.is_absolute()) return xdg / appName;
    if (auto home = EnvPath("HOME"); !home.empty()) return home / ".local" / "share" / appName;
    std::string hidden = ".";
    hidden += appName;
    // On failure current_path returns an empty path, which leaves a relative folder such as
    // ".demo" instead of an exception.
    std::error_code ec;
    return std::filesystem::current_path(ec) / hidden;
}

std::filesystem::path Paths::Root() {
    return RootOf(AppName());
}

std::filesystem::path Paths::PersistentData() {
    return Ensure(Root() / "persistent");
}

std::filesystem::path Paths::Files() {
    return Ensure(Root() / "files");
}

} // namespace Engine
