/*
 * Turns a currency code into the symbol shown with a price, by folding the code to upper case and
 * searching a small fixed table from the start.
 */
#include "modules/Payments/Providers/PaymentProvidersUtils.h"

#include <array>
#include <utility>

namespace KestroModules::Payments::Providers {

std::optional<std::string> PaymentProvidersUtils::GetCurrencySymbol(std::string_view iso) {
    // The currencies of the stores' common regions, as their cultures write them.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 24> symbols{{
        {"USD", "$"},   {"EUR", "€"},  {"GBP", "£"},  {"JPY", "¥"},   {"CNY", "¥"},  {"RUB", "₽"},
        {"BRL", "R$"},  {"INR", "₹"},  {"KRW", "₩"},  {"TRY", "₺"},   {"UAH", "₴"},  {"PLN", "zł"},
        {"CAD", "$"},   {"AUD", "$"},  {"MXN", "$"},  {"CHF", "CHF"}, {"SEK", "kr"}, {"NOK", "kr"},
        {"DKK", "kr."}, {"CZK", "Kč"}, {"IDR", "Rp"}, {"THB", "฿"},   {"VND", "₫"},  {"ILS", "₪"},
    }};
    // Works on a copy and folds ASCII letters only, whatever the locale: "usd" becomes "USD" and
    // finds "$".
    std::string upper(iso);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (const auto& [code, symbol] : symbols)
        if (code == upper) return std::string(symbol);
    // An empty or unlisted code ends here; the store provider then gives an empty symbol with a
    // valid price.
    return std::nullopt;
}

} // namespace KestroModules::Payments::Providers
