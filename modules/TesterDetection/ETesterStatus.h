/*
 * Three-state outcome of a tester check, with its text for log lines; a value outside the three
 * gives an empty view instead of an error.
 */
#pragma once
#include <cstdint>
#include <string_view>

namespace KestroModules::TesterDetection {

enum class ETesterStatus : std::int32_t {
    Unknown = 0,
    Tester = 1,
    User = 2,
};

constexpr std::string_view EnumName(ETesterStatus value) {
    switch (value) {
    case ETesterStatus::Unknown:
        return "Unknown";
    case ETesterStatus::Tester:
        return "Tester";
    case ETesterStatus::User:
        return "User";
    }
    return {};
}

} // namespace KestroModules::TesterDetection
