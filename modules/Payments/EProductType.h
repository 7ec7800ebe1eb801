/*
 * Numbers the kinds of product and gives each its name as text.
 */
#pragma once
#include <cstdint>
#include <string_view>

namespace KestroModules::Payments {

enum class EProductType : std::int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

constexpr std::string_view EnumName(EProductType value) {
    switch (value) {
    case EProductType::Consumable:
        return "Consumable";
    case EProductType::NonConsumable:
        return "NonConsumable";
    case EProductType::Subscription:
        return "Subscription";
    }
    // Reached only by a number cast to the enum that matches no enumerator.
    return {};
}

} // namespace KestroModules::Payments
