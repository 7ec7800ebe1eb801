#include "debugconsole/Logger/QuibLoggerLinkFile.h"

#include "debugconsole/Logger/LogTypeExtension.h"
#include "debugconsole/Logger/QuibLogger.h"
#include "engine/DurableFile.h"
#include "engine/LogStream.h"
#include "engine/OutsideText.h"
#include "engine/Paths.h"
#include "engine/Tasks/Waits.h"

#include <ctime>
#include <fmt/format.h>
#include <system_error>

namespace Quib {

QuibLoggerLinkFile::QuibLoggerLinkFile(float saveInterval)
    : QuibLoggerLinkFile(saveInterval, Engine::Paths::PersistentData()) {}

QuibLoggerLinkFile::QuibLoggerLinkFile(float saveInterval, std::filesystem::path folder)
    : _filePath(folder / FILE_NAME), _sb("\n---new session---\n") {
    RotateIfLarge();
    _subscription = QuibLogger::SubscribeEvLog([this](const LogItem& item) { OnLog(item); });
    // A non-positive interval would save every frame; it means "no periodic writing".
    if (saveInterval > 1e-6f) _intervalSave = SaveLoop(saveInterval);
}

QuibLoggerLinkFile::~QuibLoggerLinkFile() {
    Release();
}

void QuibLoggerLinkFile::Release() {
    _intervalSave.Cancel();
    if (_subscription == 0) return;
    QuibLogger::UnsubscribeEvLog(_subscription);
    _subscription = 0;
}

Engine::Task<> QuibLoggerLinkFile::SaveLoop(float interval) {
    for (;;) {
        co_await Engine::Delay(interval);
        Save();
    }
}

void QuibLoggerLinkFile::OnLog(const LogItem& item) {
    std::time_t t = std::chrono::system_clock::to_time_t(item.Time);
    std::tm local{};
    localtime_r(&t, &local);
    // One item, one line: a line break inside a message must not forge the next line.
    // Escaped straight into the pending lines, whose buffer is kept across writes.
    fmt::format_to(std::back_inserter(_sb), "[{:02}:{:02}:{:02}][{}][{}] ", local.tm_hour, local.tm_min,
                   local.tm_sec, LogTypeExtension::Str(item.Type), item.Tag);
    Engine::OutsideText::AppendEscaped(_sb, item.Msg, MAX_LINE_BYTES);
    _sb += '\n';
}

void QuibLoggerLinkFile::RotateIfLarge() {
    std::error_code ec;
    auto size = std::filesystem::file_size(_filePath, ec);
    if (ec || size <= MAX_FILE_BYTES) return;
    std::filesystem::rename(_filePath, _filePath.parent_path() / OLD_FILE_NAME, ec);
    if (ec)
        Engine::LogStream::Write(Engine::ELogType::Warning,
                                 fmt::format("[QuibLogger] cannot rotate {}: {}", FILE_NAME, ec.message()));
}

void QuibLoggerLinkFile::Save() {
    if (_sb.empty()) return;
    std::string error;
    try {
        // Only a regular file: a FIFO or a device planted there must not block the game.
        Engine::DurableFile::Append(_filePath, _sb);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (error.empty()) {
        _isErrorReported = false;
        return;
    }
    if (!_isErrorReported) {
        _isErrorReported = true;
        Engine::LogStream::Write(Engine::ELogType::Warning,
                                 fmt::format("[QuibLogger] cannot write {}: {}", FILE_NAME, error));
    }
    // Keep the lines for the next try, but never let a dead disk grow memory without end.
    if (_sb.size() > MAX_FILE_BYTES) _sb.clear();
}

} // namespace Quib
