/*
 * Plays a store without one: initialisation reports ready at once, and each started purchase
 * becomes a coroutine, held by the provider's task owner, that waits and then raises a success
 * through the base class.
 */
#include "modules/Payments/Providers/PaymentsProviderDummy.h"

#include "engine/Tasks/Waits.h"
#include "modules/Common/Logs/ModulesLogger.h"
#include "modules/Payments/PaymentsManagerConfig.h"

namespace KestroModules::Payments::Providers {

PaymentsProviderDummy::PaymentsProviderDummy(const PaymentsManagerConfig& config)
    : PaymentsProviderBase(config.ShouldIgnoreRestoredPurchases),
      _processTimeMillisec(static_cast<int>(config.DummyProcessTimeSec * 1000.f)) {}

Engine::Task<> PaymentsProviderDummy::InitializeAsync() {
    InvokeEvInitialized();
    co_return;
}

bool PaymentsProviderDummy::TryGetPrice(std::string_view, double& price, std::string& currencySymbol) {
    price = 0;
    currencySymbol = "$";
    return false;
}

bool PaymentsProviderDummy::TryStartPurchase(std::string_view prodId) {
    // The view is copied to a string because the coroutine uses the id after the wait, when the
    // caller's text may be gone.
    _tasks.Own(Purchase(std::string(prodId)));
    return true;
}

Engine::Task<> PaymentsProviderDummy::Purchase(std::string prodId) {
    co_await Engine::Delay(static_cast<float>(_processTimeMillisec) / 1000.f);
    Common::Logs::ModulesLogger::Dummy(Common::Logs::ELogTag::Payments, "[Dummy] Started purchase");
    PurchaseResult result;
    result.ProductId = std::move(prodId);
    // IsRestored stays false, so the base class never drops this result, and ConfirmationId stays
    // 0.
    result.Status = EStatus::Succeed;
    InvokeEvPurchResultReceived(result);
}

} // namespace KestroModules::Payments::Providers
