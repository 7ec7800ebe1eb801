#pragma once
#include "modules/Analytics/Sdk/SdkParam.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace KestroModules::Analytics::Sdk {

// The first analytics service's SDK, as its provider calls it.
class IDtdSdk {
public:
    virtual ~IDtdSdk() = default;
    virtual void Initialize(std::string_view appKey, int logLevel, bool trackingOn) = 0;
    virtual void SetLogLevel(int logLevel) = 0;
    virtual void SetTester() = 0;
    virtual void SetUserProperty(const SdkParam& property) = 0;
    virtual void CustomEvent(std::string_view name, std::span<const SdkParam> params) = 0;
    virtual void RealCurrencyPayment(std::string_view transactionId, double price, std::string_view productId,
                                     std::string_view currencyIso) = 0;
    virtual void AdImpression(std::string_view network, double revenue, std::string_view placement,
                              std::string_view unit) = 0;
    virtual void Tutorial(int step) = 0;
    virtual void SendBufferedEvents() = 0;
    // The callback may come later, from any thread, or never.
    virtual void GetUserId(std::function<void(std::string)> callback) = 0;
};

} // namespace KestroModules::Analytics::Sdk
