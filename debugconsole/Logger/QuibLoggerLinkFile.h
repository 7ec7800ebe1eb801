#pragma once
#include "debugconsole/Logger/LogItem.h"
#include "engine/Tasks/Task.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Quib {

// Collects lines in memory and appends them to "logs.txt" in the persistent data folder
// on Save(), periodically when an interval is set. Past MAX_FILE_BYTES the file is
// rotated to "logs.old.txt" when the link is created, so the log never grows without end.
class QuibLoggerLinkFile {
public:
    static constexpr std::string_view FILE_NAME = "logs.txt";
    static constexpr std::string_view OLD_FILE_NAME = "logs.old.txt";
    static constexpr std::uintmax_t MAX_FILE_BYTES = std::uintmax_t{2} << 20;
    // A message longer than this is cut in the file (its control characters are escaped).
    static constexpr std::size_t MAX_LINE_BYTES = 8192;

    // saveInterval: seconds of scaled game time between writes; 0 writes only on Save().
    explicit QuibLoggerLinkFile(float saveInterval);
    QuibLoggerLinkFile(float saveInterval, std::filesystem::path folder);
    QuibLoggerLinkFile(const QuibLoggerLinkFile&) = delete;
    QuibLoggerLinkFile& operator=(const QuibLoggerLinkFile&) = delete;
    ~QuibLoggerLinkFile();

    // Appends the pending lines to the file. A failure keeps them for the next try (up
    // to MAX_FILE_BYTES) and is reported once on the engine's log stream until a write
    // succeeds again; it never throws and never stops the periodic writing.
    void Save();
    const std::filesystem::path& GetFilePath() const { return _filePath; }
    // Stops listening and writing; pending lines are dropped.
    void Release();

private:
    void OnLog(const LogItem& item);
    void RotateIfLarge();
    Engine::Task<> SaveLoop(float interval);

    std::filesystem::path _filePath;
    std::string _sb;
    bool _isErrorReported = false;
    int _subscription = 0;
    Engine::Task<> _intervalSave;
};

} // namespace Quib
