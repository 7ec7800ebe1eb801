#pragma once
#include "engine/Tasks/TaskOwner.h"
#include "modules/Payments/GameProduct.h"
#include "modules/Payments/PaymentsManagerConfig.h"
#include "modules/Payments/Providers/PaymentsProviderBase.h"
#include "modules/Payments/PurchaseResult.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace KestroModules::Payments {

// Sells the game's products through one facade: the catalogue, prices, one purchase at a
// time, and a queue of results the game takes when it likes. Main thread only.
class PaymentsManager {
public:
    // `provider`: a provider to use instead of the one the configuration chooses (tests).
    void Init(const PaymentsManagerConfig& config,
              std::unique_ptr<Providers::PaymentsProviderBase> provider = {});

    bool TryGetPrice(std::string_view productId, double& price, std::string& currencySymbol);
    bool TryGetFallbackPrice(std::string_view productId, double& fallbackPrice) const;
    bool IsPurchaseCanBeStarted() const { return !_isPurchaseProcessing; }
    bool StartPurchase(std::string_view productId);
    // Taking a result also tells the store the purchase may be completed.
    bool TryPopPurchaseResult(PurchaseResult& result);
    bool IsAnyPurchaseFinished() const { return !_purchasesResultsQueue.empty(); }

    Providers::PaymentsProviderBase* Provider() const { return _provider.get(); }

private:
    void OnResult(const PurchaseResult& result);

    std::deque<PurchaseResult> _purchasesResultsQueue;
    bool _isPurchaseProcessing = false;
    std::unique_ptr<Providers::PaymentsProviderBase> _provider;
    std::map<std::string, GameProduct, std::less<>> _idToProduct;
    Engine::TaskOwner _tasks; // last: the provider's start is cancelled before the provider goes
};

} // namespace KestroModules::Payments
