#pragma once
#include "modules/Analytics/Sdk/IDtdSdk.h"
#include "modules/Common/Utils/JsonLinesFile.h"

#include <thread>

namespace KestroModules::Analytics::Sdk {

// The desktop's stand-in for the first analytics service: appends every call to a JSON-lines
// file (never the application key) and writes a verbose log line. The user id comes from
// another thread, as the real SDK's may.
class DtdSdkDesktop final : public IDtdSdk {
public:
    explicit DtdSdkDesktop(
        std::filesystem::path file = Common::Utils::JsonLinesFile::InDataFolder("dtd.jsonl"));
    ~DtdSdkDesktop() override;

    void Initialize(std::string_view appKey, int logLevel, bool trackingOn) override;
    void SetLogLevel(int logLevel) override;
    void SetTester() override;
    void SetUserProperty(const SdkParam& property) override;
    void CustomEvent(std::string_view name, std::span<const SdkParam> params) override;
    void RealCurrencyPayment(std::string_view transactionId, double price, std::string_view productId,
                             std::string_view currencyIso) override;
    void AdImpression(std::string_view network, double revenue, std::string_view placement,
                      std::string_view unit) override;
    void Tutorial(int step) override;
    void SendBufferedEvents() override;
    void GetUserId(std::function<void(std::string)> callback) override;

    const std::filesystem::path& File() const { return _out.File(); }

private:
    void Record(nlohmann::json line);
    Common::Utils::JsonLinesFile _out;
    std::jthread _userIdThread;
};

// A parameter as a JSON value.
nlohmann::json ToJson(const SdkParam& p);

} // namespace KestroModules::Analytics::Sdk
