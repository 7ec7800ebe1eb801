/*
 * Records SDK calls as JSON objects: each method names its operation under "call", and Record logs
 * that name and appends the whole object to the file.
 */
#include "modules/Analytics/Sdk/FirebaseSdkDesktop.h"

#include "modules/Analytics/Sdk/DtdSdkDesktop.h"
#include "modules/Common/Logs/ModulesLogger.h"

namespace KestroModules::Analytics::Sdk {

void FirebaseSdkDesktop::Record(nlohmann::json line) {
    Common::Logs::ModulesLogger::Verbose(Common::Logs::ELogTag::Analytics,
                                         "[Firebase stand-in] " + line.value("call", std::string()));
    _out.Append(line);
}

void FirebaseSdkDesktop::CheckAndFixDependenciesAsync(std::function<void(std::string status)> done) {
    Record({{"call", "check_dependencies"}});
    // Called before this method returns, on the caller's thread, so whatever the callback uses
    // must be set up before the check is requested.
    if (done) done("Available");
}

void FirebaseSdkDesktop::SetAnalyticsCollectionEnabled(bool enabled) {
    Record({{"call", "collection_enabled"}, {"enabled", enabled}});
}

void FirebaseSdkDesktop::LogEvent(std::string_view name, std::span<const SdkParam> params) {
    // Holds [name, value] pairs, made with the same ToJson as the other desktop SDK, so order and
    // repeated names are kept.
    nlohmann::json p = nlohmann::json::array();
    for (const auto& param : params)
        p.push_back({std::string(param.Name), ToJson(param)});
    Record({{"call", "log_event"}, {"name", std::string(name)}, {"params", std::move(p)}});
}

void FirebaseSdkDesktop::SetUserProperty(std::string_view name, std::string_view value) {
    Record({{"call", "user_property"}, {"name", std::string(name)}, {"value", std::string(value)}});
}

} // namespace KestroModules::Analytics::Sdk
