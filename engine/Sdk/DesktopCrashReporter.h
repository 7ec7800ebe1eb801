#pragma once
#include "engine/Sdk/ICrashReporter.h"

#include <deque>
#include <filesystem>
#include <map>
#include <string>

namespace Engine {

// The desktop's stand-in for a crash-reporting service: keys and the latest breadcrumbs are kept in
// memory; each non-fatal report is appended, with them, as one JSON line to a file.
class DesktopCrashReporter final : public ICrashReporter {
public:
    static constexpr std::size_t MAX_BREADCRUMBS = 20;
    static constexpr std::size_t MAX_TEXT = 1024;

    explicit DesktopCrashReporter(std::filesystem::path file);
    // "crash_reports.jsonl" in the persistent data folder.
    static std::filesystem::path DefaultFile();

    void SetCustomKey(std::string_view key, std::string_view value) override;
    void Breadcrumb(std::string_view line) override;
    void RecordNonFatal(std::string_view message) override;
    void ReportUncaughtAsFatal(bool on) override { _isUncaughtFatal = on; }

    const std::map<std::string, std::string, std::less<>>& Keys() const { return _keys; }
    const std::deque<std::string>& Breadcrumbs() const { return _breadcrumbs; }
    bool IsUncaughtFatal() const { return _isUncaughtFatal; }

private:
    std::filesystem::path _file;
    std::map<std::string, std::string, std::less<>> _keys;
    std::deque<std::string> _breadcrumbs;
    bool _isUncaughtFatal = false;
    bool _writeFailed = false;
};

} // namespace Engine
