#pragma once
#include "modules/Common/Logs/ELogLevel.h"
#include "modules/Payments/GameProduct.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace KestroModules::Payments {

namespace Store {
class IPurchasingSdk;
}

// What the payments manager is built from.
struct PaymentsManagerConfig {
    float DummyProcessTimeSec = 0;
    bool IsProduction = false;
    bool ShouldIgnoreRestoredPurchases = false;
    std::vector<GameProduct> Products;
    // Called on demand: the Google Play public key and the Apple root certificate, for
    // receipt validation; provided by the application, never kept in code.
    std::function<std::vector<std::uint8_t>()> GooglePlayTangleData;
    std::function<std::vector<std::uint8_t>()> AppleTangleData;
    bool IsXsolla = false;
    bool IsCatappult = false;
    Common::Logs::ELogLevel XsollaLogLevel = Common::Logs::ELogLevel::Error;

    // The store's SDK, required in production (the desktop stand-in or a real one), and the
    // application's identifier for receipt validation.
    std::shared_ptr<Store::IPurchasingSdk> StoreSdk;
    std::string ApplicationId;
};

} // namespace KestroModules::Payments
