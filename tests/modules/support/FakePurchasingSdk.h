#pragma once
#include "modules/Payments/Store/IPurchasingSdk.h"

#include <functional>
#include <string>
#include <vector>

namespace ModulesTests {

namespace St = KestroModules::Payments::Store;

// A store the test drives: it keeps purchases answered Pending and delivers them again at
// the next Initialize, as real stores do; validation answers as the test sets.
class FakePurchasingSdk final : public St::IPurchasingSdk {
public:
    std::vector<St::ProductDefinition> Offered;
    std::vector<St::StoreProduct> Products; // what the store knows, with prices
    std::vector<St::StoreProduct> Pending;
    std::vector<std::string> Calls;
    std::function<std::vector<St::ValidatedReceipt>(const St::StoreProduct&)> Validator =
        [](const St::StoreProduct& p) {
            return std::vector<St::ValidatedReceipt>{{p.StoreName, "tx-" + p.DefinitionId, "token-1"}};
        };
    int Validations = 0;
    St::IStoreListener* Listener = nullptr;

    Engine::Task<> InitializeServices() override { co_return; }
    void Initialize(St::IStoreListener& listener, std::vector<St::ProductDefinition> products) override {
        Listener = &listener;
        Offered = std::move(products);
        listener.OnInitialized();
        const auto again = Pending;
        for (const auto& p : again)
            Answer(p);
    }
    void Detach(St::IStoreListener& listener) override {
        if (Listener == &listener) Listener = nullptr;
    }
    const St::StoreProduct* FindProduct(std::string_view id) const override {
        for (const auto& p : Products)
            if (p.DefinitionId == id) return &p;
        return nullptr;
    }
    void InitiatePurchase(std::string_view id) override { Calls.push_back("purchase " + std::string(id)); }
    void ConfirmPendingPurchase(const St::StoreProduct& p) override {
        Calls.push_back("confirm " + p.DefinitionId);
        std::erase_if(Pending, [&](const St::StoreProduct& q) { return q.TransactionId == p.TransactionId; });
    }
    std::vector<St::ValidatedReceipt> Validate(const St::StoreProduct& p, std::span<const std::uint8_t>,
                                               std::span<const std::uint8_t>, std::string_view) override {
        ++Validations;
        return Validator(p);
    }

    // The store reports a bought (or restored) product.
    void Buy(const St::StoreProduct& p) {
        Pending.push_back(p);
        Answer(p);
    }

private:
    void Answer(const St::StoreProduct& p) {
        if (Listener && Listener->ProcessPurchase(p) == St::EProcessResult::Complete)
            ConfirmPendingPurchase(p);
    }
};

} // namespace ModulesTests
