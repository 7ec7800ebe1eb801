/*
 * Passes purchases from the game to a payments provider and brings the results back through a
 * queue. StartPurchase lets one purchase run at a time; when the provider raises its result event,
 * OnResult ends that state and queues the result until the game takes it with
 * TryPopPurchaseResult. Init must come before purchases and price queries, because it sets up the
 * provider they go through.
 */
#include "modules/Payments/PaymentsManager.h"

#include "modules/Common/Logs/ModulesLogger.h"
#include "modules/Payments/Providers/PaymentsProviderDummy.h"
#include "modules/Payments/Providers/PaymentsProviderStore.h"

#include <fmt/format.h>

namespace KestroModules::Payments {

using Common::Logs::ELogTag;
using Common::Logs::ModulesLogger;

void PaymentsManager::Init(const PaymentsManagerConfig& config,
                           std::unique_ptr<Providers::PaymentsProviderBase> provider) {
    try {
        _isPurchaseProcessing = false;
        // When an id occurs twice in the configuration, the later product replaces the earlier
        // one.
        for (const auto& p : config.Products)
            _idToProduct.insert_or_assign(p.Id, p);
        // A provider handed in wins over the configuration's choice.
        if (provider) {
            _provider = std::move(provider);
        } else if (config.IsProduction) {
            ModulesLogger::Verbose(ELogTag::Payments, "Store payments provider chosen");
            _provider = std::make_unique<Providers::PaymentsProviderStore>(config);
        } else {
            ModulesLogger::Verbose(ELogTag::Payments, "Dummy payments provider chosen");
            _provider = std::make_unique<Providers::PaymentsProviderDummy>(config);
        }
        // Subscribed before initialization starts, so a result raised during it is not missed. The
        // handler holds `this`, so the manager must not move or die while the provider can still
        // raise events.
        _provider->EvPurchaseResultRecieved.Subscribe([this](const PurchaseResult& r) { OnResult(r); });
        _tasks.Own(_provider->InitializeAsync());
    } catch (const std::exception& e) {
        ModulesLogger::Error(ELogTag::Payments, e.what());
        throw;
    }
}

bool PaymentsManager::TryGetPrice(std::string_view productId, double& price, std::string& currencySymbol) {
    const bool ok = _provider->TryGetPrice(productId, price, currencySymbol);
    ModulesLogger::Verbose(ELogTag::Payments,
                           fmt::format("Price get success for prod [{}]: {}, price: {}, symbol: {}",
                                       productId, ok ? "True" : "False", price, currencySymbol));
    // False does not mean there is no price: a known product gets its fallback, for example 4.99
    // with "$", and the return value tells it from a store price. For an unknown product the price
    // is 0 and the symbol stays as the provider left it.
    if (!ok) {
        const auto it = _idToProduct.find(productId);
        if (it != _idToProduct.end()) {
            price = it->second.FallbackPrice;
            currencySymbol = "$";
        } else {
            price = 0;
        }
    }
    return ok;
}

bool PaymentsManager::TryGetFallbackPrice(std::string_view productId, double& fallbackPrice) const {
    const auto it = _idToProduct.find(productId);
    fallbackPrice = it != _idToProduct.end() ? it->second.FallbackPrice : 0;
    return it != _idToProduct.end();
}

bool PaymentsManager::StartPurchase(std::string_view productId) {
    if (_isPurchaseProcessing) return false;
    // Set before the provider is called: if it raises the result inside TryStartPurchase, OnResult
    // clears the flag, and setting it afterwards would block later purchases.
    _isPurchaseProcessing = true;
    ModulesLogger::Info(ELogTag::Payments, "Purchase started for product with id: " + std::string(productId));
    if (!_provider->TryStartPurchase(productId)) {
        // A refused start is not followed by a wait for a result, so the flag is released here.
        _isPurchaseProcessing = false;
        return false;
    }
    return true;
}

void PaymentsManager::OnResult(const PurchaseResult& result) {
    _isPurchaseProcessing = false;
    // Results are queued in the order they arrive, including any the provider reports without a
    // StartPurchase before it.
    _purchasesResultsQueue.push_back(result);
    if (result.Status == EStatus::Failed)
        ModulesLogger::Error(ELogTag::Payments, "purchase failed. Info: " + result.ToString());
    else
        ModulesLogger::Info(ELogTag::Payments, fmt::format("Purchase result for id [{}]: {}",
                                                           result.ProductId, EnumName(result.Status)));
}

bool PaymentsManager::TryPopPurchaseResult(PurchaseResult& result) {
    if (_purchasesResultsQueue.empty()) {
        ModulesLogger::Verbose(ELogTag::Payments, "Purchase queue is empty");
        return false;
    }
    result = std::move(_purchasesResultsQueue.front());
    _purchasesResultsQueue.pop_front();
    ModulesLogger::Info(ELogTag::Payments, "Purchase result was popped, result:" +
                                               fmt::format("is status: {}, price: {},",
                                                           EnumName(result.Status), result.LocalizedPrice) +
                                               "product id: " + result.ProductId +
                                               ", iso: " + result.LocalizedCurrencyISO);
    // The provider is told only now, when the result has left the queue and is in the caller's
    // hands.
    _provider->OnResultTaken(result);
    return true;
}

} // namespace KestroModules::Payments
