/*
 * Numbers the outcomes of a purchase and gives each a name, which the payments log lines print.
 */
#pragma once
#include <cstdint>
#include <string_view>

namespace KestroModules::Payments {

// A purchase's outcome.
enum class EStatus : std::int32_t {
    Succeed = 0,
    Canceled = 1,
    Failed = 2,
    XsollaProcessing = 3,
};

constexpr std::string_view EnumName(EStatus value) {
    switch (value) {
    case EStatus::Succeed:
        return "Succeed";
    case EStatus::Canceled:
        return "Canceled";
    case EStatus::Failed:
        return "Failed";
    case EStatus::XsollaProcessing:
        return "XsollaProcessing";
    }
    // A cast number without an enumerator gives an empty name, not an error.
    return {};
}

} // namespace KestroModules::Payments
