#pragma once
#include "modules/Payments/EStatus.h"

#include <cstdint>
#include <optional>
#include <string>

namespace KestroModules::Payments {

// One purchase outcome, queued for the game and reported to analytics.
struct PurchaseResult {
    EStatus Status = EStatus::Succeed;
    bool IsPriceGetError = false;
    std::string LocalizedCurrencyISO;
    double LocalizedPrice = 0;
    bool IsRestored = false;
    std::string ProductId;
    std::string StoreReceipt;
    std::optional<std::string> TransactionId;
    std::optional<std::string> GooglePurchaseToken;
    std::string StoreSpecificProductId;
    std::string Error;
    // Which store purchase waits for the game to take this result (0: none); the store is
    // told the purchase is complete only then.
    std::uint64_t ConfirmationId = 0;

    // For log lines: the receipt and the purchase token are shown only by their length.
    std::string ToString() const;
};

} // namespace KestroModules::Payments
