#pragma once
#include "modules/Analytics/Sdk/SdkParam.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace KestroModules::Analytics::Sdk {

// The second analytics service's SDK, as its parts call it.
class IFirebaseSdk {
public:
    virtual ~IFirebaseSdk() = default;
    // Answers on the main thread with the status name ("Available" when ready).
    virtual void CheckAndFixDependenciesAsync(std::function<void(std::string status)> done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, std::span<const SdkParam> params) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

} // namespace KestroModules::Analytics::Sdk
