#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace KestroModules::Payments::Providers {

class PaymentProvidersUtils {
public:
    // The symbol of an ISO 4217 currency code (any case); none for a code we do not know.
    static std::optional<std::string> GetCurrencySymbol(std::string_view iso);
};

} // namespace KestroModules::Payments::Providers
