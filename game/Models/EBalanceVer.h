#pragma once
#include <cstdint>
#include <string_view>

namespace Game {

// The balance a progress was played under; older balances start over (SavesSetup::Migrate).
enum class EBalanceVer : std::int32_t {
    Unknown = 0,
    V1Support = 10,
    V1Control = 11,
    V2Support = 20,
    V2Control = 21,
    V3Support = 30,
    V3Control = 31,
    V4Support = 40,
    V4Control = 41,
};

// The member's name (also what analytics reports); empty for a value without one.
constexpr std::string_view EnumName(EBalanceVer value) {
    switch (value) {
    case EBalanceVer::Unknown:
        return "Unknown";
    case EBalanceVer::V1Support:
        return "V1Support";
    case EBalanceVer::V1Control:
        return "V1Control";
    case EBalanceVer::V2Support:
        return "V2Support";
    case EBalanceVer::V2Control:
        return "V2Control";
    case EBalanceVer::V3Support:
        return "V3Support";
    case EBalanceVer::V3Control:
        return "V3Control";
    case EBalanceVer::V4Support:
        return "V4Support";
    case EBalanceVer::V4Control:
        return "V4Control";
    }
    return {};
}

} // namespace Game
