#pragma once
#include "engine/Tasks/Task.h"
#include "modules/Common/Events/ModuleEvent.h"
#include "modules/Payments/PurchaseResult.h"

#include <string>
#include <string_view>

namespace KestroModules::Payments::Providers {

// A purchase back end: initialises, gives prices, starts purchases and reports results.
class PaymentsProviderBase {
public:
    explicit PaymentsProviderBase(bool shouldIgnoreRestoredPurchases)
        : _shouldIgnoreRestoredPurchases(shouldIgnoreRestoredPurchases) {}
    virtual ~PaymentsProviderBase() = default;

    Common::Events::ModuleEvent<> EvInitialized;
    Common::Events::ModuleEvent<const PurchaseResult&> EvPurchaseResultRecieved;

    virtual Engine::Task<> InitializeAsync() = 0;
    virtual bool TryGetPrice(std::string_view prodId, double& price, std::string& currencySymbol) = 0;
    virtual bool TryStartPurchase(std::string_view prodId) = 0;
    // The game has taken the result: a purchase kept pending at the store may be completed.
    virtual void OnResultTaken(const PurchaseResult&) {}

protected:
    // Drops a restored purchase when the configuration says so; returns whether it was raised.
    bool InvokeEvPurchResultReceived(const PurchaseResult& result);
    void InvokeEvInitialized() { EvInitialized.Invoke(); }

    bool _shouldIgnoreRestoredPurchases;
    bool _isPurchaseStartedBefore = false;
};

} // namespace KestroModules::Payments::Providers
