/*
 * Connects the game to the purchase SDK. The constructor turns the configured products into SDK
 * definitions, InitializeAsync hands them over with this object as listener, and prices and
 * purchases are refused until the SDK has reported success. Each delivered purchase becomes one or
 * more results; Raise numbers them and remembers their product in _pending. OnResultTaken removes
 * the entry and confirms the purchase to the SDK when no other result of it is left.
 */
#include "modules/Payments/Providers/PaymentsProviderStore.h"

#include "modules/Common/Logs/ModulesLogger.h"
#include "modules/Common/Utils/Extensions.h"
#include "modules/Payments/Providers/PaymentProvidersUtils.h"

#include <fmt/format.h>
#include <stdexcept>

namespace KestroModules::Payments::Providers {

using Common::Logs::ELogTag;
using Common::Logs::ModulesLogger;
using namespace Store;

namespace {
constexpr std::string_view Tag = "[Store] ";
void Verbose(const std::string& t) {
    ModulesLogger::Verbose(ELogTag::Payments, std::string(Tag) + t);
}
void Info(const std::string& t) {
    ModulesLogger::Info(ELogTag::Payments, std::string(Tag) + t);
}
void Warning(const std::string& t) {
    ModulesLogger::Warning(ELogTag::Payments, std::string(Tag) + t);
}
void Error(const std::string& t) {
    ModulesLogger::Error(ELogTag::Payments, std::string(Tag) + t);
}
} // namespace

PaymentsProviderStore::PaymentsProviderStore(const PaymentsManagerConfig& config)
    : PaymentsProviderBase(config.ShouldIgnoreRestoredPurchases), _sdk(config.StoreSdk),
      _gameProducts(config.Products), _googlePlayTangleData(config.GooglePlayTangleData),
      _appleTangleData(config.AppleTangleData), _applicationId(config.ApplicationId) {
    if (!_sdk) throw std::logic_error("the store provider needs the store's SDK");
    for (const auto& p : _gameProducts) {
        Verbose("Add prod to builder. ID: " + p.Id + ", google ID: " + p.GoogleId + ", Apple ID: " +
                p.AppleId + ", Amazon ID: " + p.AmazonId + ", " + fmt::format("Type: {}", EnumName(p.Type)));
        // Store ids are added in the order Apple, Google, Amazon, and the order matters to the
        // desktop SDK: it treats the first as the selling store, so a product with Apple and
        // Google ids is sold there as Apple's.
        ProductDefinition def{p.Id, p.Type, {}};
        if (!p.AppleId.empty()) def.StoreIds.emplace_back(AppleAppStore, p.AppleId);
        if (!p.GoogleId.empty()) def.StoreIds.emplace_back(GooglePlay, p.GoogleId);
        if (!p.AmazonId.empty()) def.StoreIds.emplace_back(AmazonApps, p.AmazonId);
        // A product with no store id is never offered to the SDK; it leaves before the type check,
        // so its type cannot make the constructor throw.
        if (def.StoreIds.empty()) continue;
        if (EnumName(p.Type).empty()) throw std::out_of_range("product type out of range");
        _builder.push_back(std::move(def));
    }
}

PaymentsProviderStore::~PaymentsProviderStore() {
    // The SDK is shared and may outlive this object, so it must let go of the listener first.
    _sdk->Detach(*this);
}

Engine::Task<> PaymentsProviderStore::InitializeAsync() {
    Verbose("Initialization started");
    co_await _tasks.Own(_sdk->InitializeServices());
    // The SDK may call the listener inside this call, as the desktop one does. The end of this
    // task does not mean success: only OnInitialized sets _isInitialized.
    _sdk->Initialize(*this, _builder);
}

void PaymentsProviderStore::OnInitialized() {
    // Set before the event, so that a subscriber can ask for prices or start a purchase from its
    // handler.
    _isInitialized = true;
    Info("Initialized");
    InvokeEvInitialized();
}

void PaymentsProviderStore::OnInitializeFailed(EInitFailureReason reason,
                                               std::optional<std::string> message) {
    std::string line = "OnInitializeFailed, reason: " + std::string(EnumName(reason));
    if (message) line += "\nDetails: " + *message;
    Error(line);
}

bool PaymentsProviderStore::TryGetPrice(std::string_view prodId, double& price, std::string& currencySymbol) {
    price = 0;
    currencySymbol.clear();
    if (!_isInitialized) return false;
    // The product belongs to the SDK, so its values are copied out at once and the pointer is not
    // kept.
    const StoreProduct* product = _sdk->FindProduct(prodId);
    if (!product) {
        Warning("There is no price for productId [" + std::string(prodId) + "], product is null");
        return false;
    }
    currencySymbol = PaymentProvidersUtils::GetCurrencySymbol(product->IsoCurrencyCode).value_or("");
    price = product->LocalizedPrice;
    return true;
}

bool PaymentsProviderStore::TryStartPurchase(std::string_view prodId) {
    if (!_isInitialized) {
        Warning("can not start purchase before init, product: " + std::string(prodId));
        return false;
    }
    // Must precede the SDK call, which may deliver the purchase before it returns; otherwise
    // IsRestored would take a non-consumable just bought for a restored one.
    _isPurchaseStartedBefore = true;
    _sdk->InitiatePurchase(prodId);
    // True means the request was passed on; the outcome comes through ProcessPurchase or
    // OnPurchaseFailed.
    return true;
}

// The SDK does not mark restorations, so they are inferred: a non-consumable delivered before this
// provider has started a purchase counts as restored. Other product types never do, and nothing
// does after the first start.
bool PaymentsProviderStore::IsRestored(const StoreProduct& product) const {
    return product.Type == EProductType::NonConsumable && !_isPurchaseStartedBefore;
}

PurchaseResult PaymentsProviderStore::BaseResult(const StoreProduct& product) const {
    PurchaseResult r;
    r.ProductId = product.DefinitionId;
    r.StoreReceipt = product.Receipt;
    r.IsRestored = IsRestored(product);
    r.LocalizedPrice = product.LocalizedPrice;
    r.LocalizedCurrencyISO = product.IsoCurrencyCode;
    r.StoreSpecificProductId = product.StoreSpecificId;
    return r;
}

void PaymentsProviderStore::Raise(PurchaseResult result, const StoreProduct& product) {
    // The first number is 1, as 0 means nothing to confirm. The entry is stored before the event
    // because a subscriber may take the result inside its handler, and OnResultTaken must find it.
    result.ConfirmationId = ++_lastConfirmationId;
    _pending.emplace(result.ConfirmationId, product);
    // A result nobody will take (an ignored restoration) is completed at once.
    if (!InvokeEvPurchResultReceived(result)) OnResultTaken(result);
}

// With two results of one purchase waiting as 1 and 2, taking 1 finds 2 still in _pending and
// returns; taking 2 then confirms the purchase.
void PaymentsProviderStore::OnResultTaken(const PurchaseResult& result) {
    const auto it = _pending.find(result.ConfirmationId);
    // Number 0 or a result already taken is not found, so a repeated call confirms nothing twice.
    if (it == _pending.end()) return;
    // Copied because the erase destroys the entry, while the product is still needed for the
    // comparison and the confirmation.
    const StoreProduct product = it->second;
    _pending.erase(it);
    // Confirmed once no other result of the same purchase is still waiting.
    for (const auto& [id, p] : _pending)
        if (p.TransactionId == product.TransactionId && p.DefinitionId == product.DefinitionId) return;
    _sdk->ConfirmPendingPurchase(product);
}

// Answers Pending on every return, since confirmation is left to OnResultTaken. Refused receipts
// go through Raise too, so they are also confirmed once taken and do not come back at each
// initialisation.
EProcessResult PaymentsProviderStore::ProcessPurchase(const StoreProduct& product) {
    PurchaseResult base = BaseResult(product);
    base.Status = EStatus::Succeed;
    // Amazon's store gives no receipt to validate: decided by the store that sold it.
    if (product.StoreName == AmazonApps) {
        base.TransactionId = product.TransactionId;
        Raise(std::move(base), product);
        return EProcessResult::Pending;
    }
    try {
        // The keys are requested anew for each purchase that needs validation; an unset callback
        // gives an empty key.
        const auto google = _googlePlayTangleData ? _googlePlayTangleData() : std::vector<std::uint8_t>{};
        const auto apple = _appleTangleData ? _appleTangleData() : std::vector<std::uint8_t>{};
        const auto receipts = _sdk->Validate(product, google, apple, _applicationId);
        // An accepted receipt may still list no purchase. The loop below would then raise nothing,
        // so a failure is raised instead.
        if (receipts.empty()) {
            Error("No validated receipt, not unlocking content");
            PurchaseResult failed = base;
            failed.Status = EStatus::Failed;
            failed.Error = "[ReceiptValidationError: the receipt holds no purchase]";
            Raise(std::move(failed), product);
            return EProcessResult::Pending;
        }
        for (const auto& receipt : receipts) {
            PurchaseResult r = base;
            if (receipt.StoreName == GooglePlay) r.GooglePurchaseToken = receipt.PurchaseToken;
            r.TransactionId = receipt.TransactionId;
            Raise(std::move(r), product);
        }
    } catch (const ReceiptValidationError& e) {
        // Only the validator's refusal is turned into a failed result; other exceptions pass on to
        // the SDK.
        Error("Invalid receipt, not unlocking content");
        PurchaseResult failed = base;
        failed.Status = EStatus::Failed;
        failed.Error = "[" + Common::Utils::Extensions::GetShortType(e) + ": " + e.what() + "]";
        Raise(std::move(failed), product);
    }
    return EProcessResult::Pending;
}

// A failed purchase leaves nothing to confirm, so the result bypasses Raise and keeps
// ConfirmationId 0.
void PaymentsProviderStore::OnPurchaseFailed(const StoreProduct& product, EPurchaseFailureReason reason,
                                             const std::string& message) {
    PurchaseResult r = BaseResult(product);
    r.Status = reason == EPurchaseFailureReason::UserCancelled ? EStatus::Canceled : EStatus::Failed;
    r.StoreReceipt.clear();
    // Cleared because a non-consumable failing before any start would look restored, and the base
    // class could then drop the failure.
    r.IsRestored = false;
    r.Error = fmt::format("[{}: {}]", EnumName(reason), message);
    InvokeEvPurchResultReceived(r);
}

void PaymentsProviderStore::OnPurchaseFailedObsolete(const StoreProduct&, EPurchaseFailureReason) {
    Verbose("OnPurchaseFailed obsolete callback");
}

} // namespace KestroModules::Payments::Providers
