#pragma once
#include "modules/Analytics/Providers/IAnalyticsProvider.h"
#include "modules/Analytics/Sdk/SdkParam.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace KestroModules::Analytics {
struct AnalyticsManagerConfig;
namespace Sdk {
class IDtdSdk;
}
} // namespace KestroModules::Analytics

namespace KestroModules::Analytics::Providers {

// Forwards to the first analytics service's SDK. Its user id arrives by callback, possibly
// from another thread: the one write is handed over under a lock.
class AnalyticsProviderDtd final : public IAnalyticsProvider {
public:
    // Throws std::logic_error without an SDK in the configuration.
    explicit AnalyticsProviderDtd(const AnalyticsManagerConfig& config);

    void SetCustomProperty(std::string_view name, std::string_view value) override;
    void SetCustomProperty(std::string_view name, int value) override;
    void SetCustomProperty(std::string_view name, float value) override;
    void SetCustomProperty(std::string_view name, bool value) override;
    void LogEvent(const AnalyticsEventDto& dto) override;
    void LogPaymentVerified(const Payments::PurchaseResult& p) override;
    void LogAdImpression(const Ads::AdInfoPaid& adInfo) override;
    void LogOnBoardStep(int step, bool isLast) override;
    void SendBufferedEvents() override;

    // Missing until the service has delivered it.
    std::optional<std::string> UserId() const;

private:
    struct UserIdBox {
        mutable std::mutex Mutex;
        std::optional<std::string> Id;
    };

    std::shared_ptr<Sdk::IDtdSdk> _sdk;
    std::shared_ptr<UserIdBox> _userId = std::make_shared<UserIdBox>();
    std::vector<Sdk::SdkParam> _params; // reused by every event
};

} // namespace KestroModules::Analytics::Providers
