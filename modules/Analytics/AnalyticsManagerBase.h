#pragma once
#include "modules/Analytics/AnalyticsEventDto.h"
#include "modules/Analytics/AnalyticsManagerConfig.h"
#include "modules/Analytics/Providers/IAnalyticsProvider.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace KestroModules::Analytics {

// The analytics facade: builds its providers from the configuration, owns the one reusable
// event record, and fans every event, property, payment, ad revenue and tutorial step out
// to the providers in a fixed order (first service, second service, dummy). The game
// derives its vocabulary from it. Main thread only.
class AnalyticsManagerBase {
public:
    AnalyticsManagerBase() = default;
    virtual ~AnalyticsManagerBase();
    AnalyticsManagerBase(const AnalyticsManagerBase&) = delete;
    AnalyticsManagerBase& operator=(const AnalyticsManagerBase&) = delete;

    // Throws std::logic_error for a part that is on without what it needs.
    void Init(AnalyticsManagerConfig config);
    int CreatedEventsCount() const { return _createdEventsCount; }
    void SendBufferedEvents();
    void LogWarning(std::string_view tag, std::string_view msg);
    void LogError(std::string_view tag, std::string_view msg);
    void LogOnBoarding(int step, bool isLast);
    std::optional<std::string> GetDtdUserId() const;
    std::optional<std::string> GetAdjustStatus() const;
    // A verified payment for a success; the unverified report for a failure or a missing
    // price; nothing for a cancelled or restored purchase.
    void LogPayment(const Payments::PurchaseResult& purchaseResult);
    void LogAdPaid(const Ads::AdInfoPaid& adInfo);

    std::span<const std::unique_ptr<Providers::IAnalyticsProvider>> GetProviders() const {
        return _providers;
    }

protected:
    virtual std::string_view EventNameWarning() const = 0;
    virtual std::string_view EventNameError() const = 0;

    void SendDtoToProviders();
    void SetCustomProperty(std::string_view name, std::string_view value);
    void SetCustomProperty(std::string_view name, const char* value) {
        SetCustomProperty(name, std::string_view(value));
    }
    void SetCustomProperty(std::string_view name, int value);
    void SetCustomProperty(std::string_view name, float value);
    void SetCustomProperty(std::string_view name, bool value);
    void SendCustomFirebaseEvent(std::string_view eventName);
    void LogPaymentVerified(const Payments::PurchaseResult& purchaseResult);
    void LogPaymentUnVerified(std::string_view productId, std::string_view issue);
    virtual void InitProviders();

    AnalyticsEventDto _dto;

private:
    void LogIssue(AnalyticsEventDto& dto, std::string_view eventName, std::string_view tag,
                  std::string_view msg);
    template <class F> void ForEach(F&& f) {
        for (auto& p : _providers)
            f(*p);
    }

    AnalyticsEventDto _dtoWarning;
    AnalyticsEventDto _dtoError;
    AnalyticsManagerConfig _config;
    std::vector<std::unique_ptr<Providers::IAnalyticsProvider>> _providers;
    std::shared_ptr<AnalyticsAdjustBase> _adjust;
    std::shared_ptr<Firebase::Marketing::AnalyticsFirebaseMarketingBase> _firebaseMarketing;
    int _adjustSubscription = 0;
    int _createdEventsCount = 0;
};

} // namespace KestroModules::Analytics
