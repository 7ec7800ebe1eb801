#pragma once
#include "engine/Tasks/TaskOwner.h"
#include "modules/Payments/Providers/PaymentsProviderBase.h"

namespace KestroModules::Payments {
struct PaymentsManagerConfig;
}

namespace KestroModules::Payments::Providers {

// Answers every purchase with a success after a wait of game time; knows no prices.
class PaymentsProviderDummy final : public PaymentsProviderBase {
public:
    explicit PaymentsProviderDummy(const PaymentsManagerConfig& config);

    Engine::Task<> InitializeAsync() override;
    bool TryGetPrice(std::string_view prodId, double& price, std::string& currencySymbol) override;
    bool TryStartPurchase(std::string_view prodId) override;

private:
    Engine::Task<> Purchase(std::string prodId);

    int _processTimeMillisec;
    Engine::TaskOwner _tasks;
};

} // namespace KestroModules::Payments::Providers
