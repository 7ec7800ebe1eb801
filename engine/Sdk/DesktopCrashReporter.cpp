/*
 * Keeps session keys and a bounded window of recent lines in memory, and writes them out with each
 * non-fatal report. All incoming text passes through Capped first, which bounds both memory use
 * and the size of a report. Recording a report clears neither keys nor breadcrumbs, so later
 * reports carry them too.
 */
#include "engine/Sdk/DesktopCrashReporter.h"

#include "engine/LogStream.h"
#include "engine/Paths.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

// Capped, and cut only where a UTF-8 sequence starts; the JSON writer escapes the rest.
std::string_view Capped(std::string_view s, std::size_t max) {
    if (s.size() <= max) return s;
    std::size_t end = max;
    // Bytes of the form 10xxxxxx continue a character. If a two-byte character sits at 1023 and
    // 1024, end steps back from 1024 to 1023 and the whole character is dropped.
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80)
        --end;
    return s.substr(0, end);
}

} // namespace

DesktopCrashReporter::DesktopCrashReporter(std::filesystem::path file)
    : _file(std::move(file)), _breadcrumbs(MAX_BREADCRUMBS) {
    for (auto& b : _breadcrumbs)
        b.reserve(MAX_TEXT);
}

std::filesystem::path DesktopCrashReporter::DefaultFile() {
    return Paths::PersistentData() / "crash_reports.jsonl";
}

void DesktopCrashReporter::SetCustomKey(std::string_view key, std::string_view value) {
    // Keys that agree after capping share one entry, and the latest value wins.
    _keys[std::string(Capped(key, MAX_TEXT))] = Capped(value, MAX_TEXT);
}

void DesktopCrashReporter::Breadcrumb(std::string_view line) {
    if (_breadcrumbCount < MAX_BREADCRUMBS) {
        _breadcrumbs[_breadcrumbCount++].assign(Capped(line, MAX_TEXT));
        return;
    }
    // Brings the oldest string to the back, where assign overwrites it within its reserved buffer.
    std::rotate(_breadcrumbs.begin(), _breadcrumbs.begin() + 1, _breadcrumbs.end());
    _breadcrumbs.back().assign(Capped(line, MAX_TEXT));
}

void DesktopCrashReporter::RecordNonFatal(std::string_view message) {
    // Only ever a regular file: a FIFO planted here must not block the game.
    std::error_code ec;
    // Does not follow links, so a symlink is refused as well; a missing file passes and is created
    // by the append.
    const auto status = std::filesystem::symlink_status(_file, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return;
    nlohmann::json report = {
        {"message", std::string(Capped(message, MAX_TEXT))},
        {"keys", _keys},
        {"breadcrumbs", std::vector<std::string>(Breadcrumbs().begin(), Breadcrumbs().end())}};
    std::ofstream out(_file, std::ios::app);
    // Indent -1 keeps the report on one line, and replace substitutes invalid UTF-8 where dump
    // would otherwise throw.
    out << report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out && !_writeFailed) {
        _writeFailed = true; // once, not at every error line
        LogStream::Write(ELogType::Warning, "crash reports cannot be written to " + _file.string());
    }
}

} // namespace Engine
