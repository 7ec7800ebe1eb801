#pragma once
#include "modules/Analytics/Providers/IAnalyticsProvider.h"

#include <string>

namespace KestroModules::Analytics::Providers {

// Sends nothing: writes what it would send through the module logger's dummy event.
class AnalyticsProviderDummy final : public IAnalyticsProvider {
public:
    void SetCustomProperty(std::string_view name, std::string_view value) override;
    void SetCustomProperty(std::string_view name, int value) override;
    void SetCustomProperty(std::string_view name, float value) override;
    void SetCustomProperty(std::string_view name, bool value) override;
    void LogEvent(const AnalyticsEventDto& dto) override;
    void LogPaymentVerified(const Payments::PurchaseResult& p) override;
    void LogAdImpression(const Ads::AdInfoPaid& adInfo) override;
    void LogOnBoardStep(int step, bool isLast) override;
    void SendBufferedEvents() override {}

private:
    // An event's text is built here, so a warm provider allocates nothing for it.
    std::string _text;
};

} // namespace KestroModules::Analytics::Providers
