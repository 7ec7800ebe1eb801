#pragma once
#include <string_view>

namespace Engine {

// What the game tells a crash-reporting service: keys describing the session, breadcrumbs (the
// log's recent lines) and non-fatal reports. Main thread.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    virtual void Breadcrumb(std::string_view line) = 0;
    virtual void RecordNonFatal(std::string_view message) = 0;
    virtual void ReportUncaughtAsFatal(bool on) = 0;
};

} // namespace Engine
