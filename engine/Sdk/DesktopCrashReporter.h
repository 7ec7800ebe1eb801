#pragma once
#include "engine/Sdk/ICrashReporter.h"

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <vector>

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
    // Oldest first.
    std::span<const std::string> Breadcrumbs() const { return {_breadcrumbs.data(), _breadcrumbCount}; }
    bool IsUncaughtFatal() const { return _isUncaughtFatal; }

private:
    std::filesystem::path _file;
    std::map<std::string, std::string, std::less<>> _keys;
    // Every line of the log becomes one: room for all of them is made at the start, and once they
    // are all taken a new line reuses the oldest one's.
    std::vector<std::string> _breadcrumbs;
    std::size_t _breadcrumbCount = 0;
    bool _isUncaughtFatal = false;
    bool _writeFailed = false;
};

} // namespace Engine
