/*
 * Gives tests guards that change outside state on construction and put it back on destruction: a
 * folder on disk, an environment variable, and the log's echo and subscription. Copying is deleted
 * on each guard, since two owners would undo the same change twice. The environment and the log
 * are shared by the whole process, so nested guards must end in reverse order, as locals in a
 * scope do.
 */
#pragma once
#include "engine/LogStream.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace EngineTests {

// A fresh folder under the build's test-tmp (or the system temp), removed afterwards.
class TempDir {
public:
    TempDir() {
        const char* base = std::getenv("QUIB_TEST_TMP");
        std::filesystem::path root = base && *base ? base : std::filesystem::temp_directory_path();
        static std::atomic<int> counter{0};
        // The process id separates test binaries running at once, and the counter separates
        // folders made within one process.
        _path = root / ("engine-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload reports failure without a filesystem exception, which would end
        // the process if it left a destructor.
        std::filesystem::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Sets (or unsets, with nullopt) an environment variable for the scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : _name(name) {
        // Copied before the change, because setenv may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv(name)) _old = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        // No value in _old means the variable did not exist, which differs from existing with an
        // empty value.
        if (_old)
            ::setenv(_name.c_str(), _old->c_str(), 1);
        else
            ::unsetenv(_name.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string _name;
    std::optional<std::string> _old;
};

struct LogLine {
    std::string Message;
    std::string Stack;
    Engine::ELogType Type;
};

// Records LogStream lines and silences the stderr echo for the scope.
class LogCapture {
public:
    LogCapture() : _echo(Engine::LogStream::Echo()) {
        Engine::LogStream::SetEcho(false);
        _id =
            Engine::LogStream::Subscribe([this](std::string_view m, std::string_view s, Engine::ELogType t) {
                // The views are copied into strings, so a line stays readable after the call that
                // delivered it.
                Lines.push_back({std::string(m), std::string(s), t});
            });
    }
    ~LogCapture() {
        Engine::LogStream::Unsubscribe(_id);
        Engine::LogStream::SetEcho(_echo);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::size_t Count(Engine::ELogType type) const {
        std::size_t n = 0;
        for (const auto& l : Lines)
            n += l.Type == type ? 1 : 0;
        return n;
    }

    std::vector<LogLine> Lines;

private:
    bool _echo;
    int _id;
};

} // namespace EngineTests
