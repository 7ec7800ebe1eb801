#pragma once
#include "modules/Analytics/Sdk/IFirebaseSdk.h"
#include "modules/Common/Utils/JsonLinesFile.h"

namespace KestroModules::Analytics::Sdk {

// The desktop's stand-in for the second analytics service: ready at once; appends every
// call to a JSON-lines file and writes a verbose log line.
class FirebaseSdkDesktop final : public IFirebaseSdk {
public:
    explicit FirebaseSdkDesktop(
        std::filesystem::path file = Common::Utils::JsonLinesFile::InDataFolder("firebase.jsonl"))
        : _out(std::move(file)) {}

    void CheckAndFixDependenciesAsync(std::function<void(std::string status)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void LogEvent(std::string_view name, std::span<const SdkParam> params) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

    const std::filesystem::path& File() const { return _out.File(); }

private:
    void Record(nlohmann::json line);
    Common::Utils::JsonLinesFile _out;
};

} // namespace KestroModules::Analytics::Sdk
