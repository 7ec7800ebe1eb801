#pragma once
#include "engine/Tasks/TaskOwner.h"
#include "modules/Payments/GameProduct.h"
#include "modules/Payments/PaymentsManagerConfig.h"
#include "modules/Payments/Providers/PaymentsProviderBase.h"
#include "modules/Payments/Store/IPurchasingSdk.h"

#include <map>
#include <memory>
#include <vector>

namespace KestroModules::Payments::Providers {

// Sells through the platform's purchase SDK, validates receipts (except Amazon's, whose
// store does not give them) and recognises restored purchases. A purchase stays pending at
// the store until the game has taken its result, so a crash in between never loses it.
class PaymentsProviderStore final : public PaymentsProviderBase, private Store::IStoreListener {
public:
    explicit PaymentsProviderStore(const PaymentsManagerConfig& config);
    ~PaymentsProviderStore() override;

    Engine::Task<> InitializeAsync() override;
    bool TryGetPrice(std::string_view prodId, double& price, std::string& currencySymbol) override;
    bool TryStartPurchase(std::string_view prodId) override;
    void OnResultTaken(const PurchaseResult& result) override;

    bool IsInitialized() const { return _isInitialized; }

private:
    void OnInitialized() override;
    void OnInitializeFailed(Store::EInitFailureReason reason, std::optional<std::string> message) override;
    Store::EProcessResult ProcessPurchase(const Store::StoreProduct& product) override;
    void OnPurchaseFailed(const Store::StoreProduct& product, Store::EPurchaseFailureReason reason,
                          const std::string& message) override;
    void OnPurchaseFailedObsolete(const Store::StoreProduct& product,
                                  Store::EPurchaseFailureReason reason) override;

    PurchaseResult BaseResult(const Store::StoreProduct& product) const;
    bool IsRestored(const Store::StoreProduct& product) const;
    void Raise(PurchaseResult result, const Store::StoreProduct& product);

    std::shared_ptr<Store::IPurchasingSdk> _sdk;
    std::vector<Store::ProductDefinition> _builder;
    std::vector<GameProduct> _gameProducts;
    std::function<std::vector<std::uint8_t>()> _googlePlayTangleData;
    std::function<std::vector<std::uint8_t>()> _appleTangleData;
    std::string _applicationId;
    bool _isInitialized = false;
    std::map<std::uint64_t, Store::StoreProduct> _pending;
    std::uint64_t _lastConfirmationId = 0;
    Engine::TaskOwner _tasks;
};

} // namespace KestroModules::Payments::Providers
