/*
 * Starts xdg-open for a web address or a folder after checking that the argument is one. Both
 * public openers end in Spawn, whose true means that the process started, not that the document
 * opened.
 */
#include "engine/DesktopOpener.h"

#include "engine/LogStream.h"

#include <cctype>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace Engine {
namespace {

// Only `s` is lowered, so `prefix` must already be in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

bool Spawn(const std::string& argument) {
    std::string program = "xdg-open";
    std::string arg = argument;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error code itself, hence the comparison with 0.
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        LogStream::Write(ELogType::Warning, "no desktop opener (xdg-open) to open a document");
        return false;
    }
    // Reaped aside: the opener may take its time, and the game does not wait for it.
    std::thread([pid] {
        int status = 0;
        // Without this wait the finished opener would stay a zombie for as long as the game runs.
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

} // namespace

bool DesktopOpener::IsWebUrl(std::string_view url) {
    std::size_t rest = 0;
    if (StartsWithNoCase(url, "https://"))
        rest = 8;
    else if (StartsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    if (url.size() == rest || url[rest] == '/') return false;
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    return true;
}

bool DesktopOpener::OpenUrl(std::string_view url) {
    if (!IsWebUrl(url)) return false;
    return Spawn(std::string(url));
}

bool DesktopOpener::OpenFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return false;
    // An absolute path, so the opener never takes it for an option or an address.
    return Spawn(std::filesystem::absolute(folder, ec).string());
}

} // namespace Engine
