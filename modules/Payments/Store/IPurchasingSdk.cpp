/*
 * Gives the store's failure reasons their names, which the store provider puts into log lines and
 * into the error text of results. The returned views point at string literals and stay valid for
 * the whole run.
 */
#include "modules/Payments/Store/IPurchasingSdk.h"

namespace KestroModules::Payments::Store {

std::string_view EnumName(EInitFailureReason value) {
    switch (value) {
    case EInitFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case EInitFailureReason::NoProductsAvailable:
        return "NoProductsAvailable";
    case EInitFailureReason::AppNotKnown:
        return "AppNotKnown";
    }
    // Reached only by a value outside the enumerators. With no default label, a compiler can warn
    // when a new enumerator has no case.
    return "Unknown";
}

// These names reach the game inside PurchaseResult::Error, for example "[PaymentDeclined: ...]",
// so changing one changes that text.
std::string_view EnumName(EPurchaseFailureReason value) {
    switch (value) {
    case EPurchaseFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case EPurchaseFailureReason::ExistingPurchasePending:
        return "ExistingPurchasePending";
    case EPurchaseFailureReason::ProductUnavailable:
        return "ProductUnavailable";
    case EPurchaseFailureReason::SignatureInvalid:
        return "SignatureInvalid";
    case EPurchaseFailureReason::UserCancelled:
        return "UserCancelled";
    case EPurchaseFailureReason::PaymentDeclined:
        return "PaymentDeclined";
    case EPurchaseFailureReason::DuplicateTransaction:
        return "DuplicateTransaction";
    case EPurchaseFailureReason::Unknown:
        return "Unknown";
    }
    return "Unknown";
}

} // namespace KestroModules::Payments::Store
