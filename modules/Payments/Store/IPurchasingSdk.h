#pragma once
#include "engine/Tasks/Task.h"
#include "modules/Payments/EProductType.h"

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace KestroModules::Payments::Store {

inline constexpr std::string_view AppleAppStore = "AppleAppStore";
inline constexpr std::string_view GooglePlay = "GooglePlay";
inline constexpr std::string_view AmazonApps = "AmazonApps";

struct ProductDefinition {
    std::string Id;
    EProductType Type = EProductType::Consumable;
    std::vector<std::pair<std::string, std::string>> StoreIds; // store name, id there
};

// A product as the store reports it (with the purchase, when there is one).
struct StoreProduct {
    std::string DefinitionId;
    std::string StoreSpecificId;
    std::string StoreName; // the store that sold it
    EProductType Type = EProductType::Consumable;
    double LocalizedPrice = 0;
    std::string IsoCurrencyCode;
    std::string Receipt;
    std::string TransactionId;
};

struct ValidatedReceipt {
    std::string StoreName;
    std::string TransactionId;
    std::string PurchaseToken; // Google Play receipts
};

// The validator's refusal of a receipt.
class ReceiptValidationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class EProcessResult { Complete, Pending };
enum class EInitFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class EPurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};

std::string_view EnumName(EInitFailureReason value);
std::string_view EnumName(EPurchaseFailureReason value);

// What the store calls back, on the main thread.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(EInitFailureReason reason, std::optional<std::string> message) = 0;
    virtual EProcessResult ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, EPurchaseFailureReason reason,
                                  const std::string& message) = 0;
    virtual void OnPurchaseFailedObsolete(const StoreProduct& product, EPurchaseFailureReason reason) = 0;
};

// The platform's in-app purchase SDK. A purchase answered Pending is delivered again at the
// next initialisation until it is confirmed.
class IPurchasingSdk {
public:
    virtual ~IPurchasingSdk() = default;
    virtual Engine::Task<> InitializeServices() = 0;
    virtual void Initialize(IStoreListener& listener, std::vector<ProductDefinition> products) = 0;
    // The listener goes: nothing more is called on it.
    virtual void Detach(IStoreListener& listener) = 0;
    virtual const StoreProduct* FindProduct(std::string_view id) const = 0;
    virtual void InitiatePurchase(std::string_view id) = 0;
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
    // Throws ReceiptValidationError for a receipt that is not genuine.
    virtual std::vector<ValidatedReceipt> Validate(const StoreProduct& product,
                                                   std::span<const std::uint8_t> googleKey,
                                                   std::span<const std::uint8_t> appleRoot,
                                                   std::string_view applicationId) = 0;
};

} // namespace KestroModules::Payments::Store
