/*
 * Renders a purchase result as one log line; the receipt and the purchase token pass through a
 * helper that keeps just their length.
 */
#include "modules/Payments/PurchaseResult.h"

#include <fmt/format.h>

namespace KestroModules::Payments {

namespace {
// Absent and empty values both print as nothing, while a receipt of 20 bytes prints as "<hidden,
// 20 chars>".
std::string Hidden(const std::optional<std::string>& secret) {
    if (!secret || secret->empty()) return {};
    return fmt::format("<hidden, {} chars>", secret->size());
}
} // namespace

std::string PurchaseResult::ToString() const {
    // A status without a name is printed as its number, so the line still tells what was stored.
    const auto status = EnumName(Status);
    return fmt::format("PurchaseResult. status: {}. ",
                       status.empty() ? std::to_string(int(Status)) : status) +
           "prod id: " + ProductId + ". " + fmt::format("loc. price: {}, ", LocalizedPrice) +
           fmt::format("is restored: {}, ", IsRestored ? "True" : "False") +
           "currency: " + LocalizedCurrencyISO + ", store receipt: " + Hidden(StoreReceipt) +
           ", Transaction id: " + TransactionId.value_or("") +
           ", GooglePurchaseToken: " + Hidden(GooglePurchaseToken) +
           ", StoreSpecificProductId: " + StoreSpecificProductId + "(Error): " + Error;
}

} // namespace KestroModules::Payments
