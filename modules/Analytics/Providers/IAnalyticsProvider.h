/*
 * The common interface through which callers set user properties and log events, payments, ad
 * impressions and onboarding steps without knowing which back end receives them.
 */
#pragma once
#include <string_view>

namespace KestroModules::Ads {
struct AdInfoPaid;
}
namespace KestroModules::Payments {
struct PurchaseResult;
}

namespace KestroModules::Analytics {
class AnalyticsEventDto;
}

namespace KestroModules::Analytics::Providers {

// One analytics back end.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;
    // Pass text as a std::string_view: a bare string literal converts to bool in preference, and
    // so would pick the bool overload.
    virtual void SetCustomProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetCustomProperty(std::string_view name, int value) = 0;
    virtual void SetCustomProperty(std::string_view name, float value) = 0;
    virtual void SetCustomProperty(std::string_view name, bool value) = 0;
    virtual void LogEvent(const AnalyticsEventDto& dto) = 0;
    virtual void LogPaymentVerified(const Payments::PurchaseResult& p) = 0;
    virtual void LogAdImpression(const Ads::AdInfoPaid& adInfo) = 0;
    virtual void LogOnBoardStep(int step, bool isLast) = 0;
    virtual void SendBufferedEvents() = 0;
};

} // namespace KestroModules::Analytics::Providers
