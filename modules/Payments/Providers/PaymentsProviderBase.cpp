/*
 * Stands between a provider and the subscribers of its result event: a restored purchase may be
 * dropped by configuration, and the return value lets the provider finish a dropped one itself.
 */
#include "modules/Payments/Providers/PaymentsProviderBase.h"

#include "modules/Common/Logs/ModulesLogger.h"

namespace KestroModules::Payments::Providers {

bool PaymentsProviderBase::InvokeEvPurchResultReceived(const PurchaseResult& result) {
    if (_shouldIgnoreRestoredPurchases && result.IsRestored) {
        Common::Logs::ModulesLogger::Info(Common::Logs::ELogTag::Payments,
                                          "Ignore restored purchase, prod id: " + result.ProductId);
        return false;
    }
    EvPurchaseResultRecieved.Invoke(result);
    return true;
}

} // namespace KestroModules::Payments::Providers
