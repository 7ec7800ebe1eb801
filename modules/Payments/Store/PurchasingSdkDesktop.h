#pragma once
#include "modules/Common/Utils/JsonLinesFile.h"
#include "modules/Payments/Store/IPurchasingSdk.h"

#include <filesystem>
#include <vector>

namespace KestroModules::Payments::Store {

// The desktop's stand-in for the purchase SDK: every product costs 0.99 USD and every
// purchase succeeds at once. Purchases answered Pending are kept in a file and delivered
// again at the next initialisation, as a store does. Calls are appended to a JSON-lines
// file (never receipts) with a verbose log line.
class PurchasingSdkDesktop final : public IPurchasingSdk {
public:
    explicit PurchasingSdkDesktop(
        std::filesystem::path folder = Common::Utils::JsonLinesFile::InDataFolder(""));

    Engine::Task<> InitializeServices() override;
    void Initialize(IStoreListener& listener, std::vector<ProductDefinition> products) override;
    void Detach(IStoreListener& listener) override;
    const StoreProduct* FindProduct(std::string_view id) const override;
    void InitiatePurchase(std::string_view id) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;
    std::vector<ValidatedReceipt> Validate(const StoreProduct& product,
                                           std::span<const std::uint8_t> googleKey,
                                           std::span<const std::uint8_t> appleRoot,
                                           std::string_view applicationId) override;

private:
    std::vector<StoreProduct> LoadPending() const;
    void SavePending(const std::vector<StoreProduct>& pending) const;
    void Deliver(const StoreProduct& purchase);
    void Record(const nlohmann::json& line);

    std::filesystem::path _pendingFile;
    Common::Utils::JsonLinesFile _out;
    IStoreListener* _listener = nullptr;
    std::vector<StoreProduct> _products;
};

} // namespace KestroModules::Payments::Store
