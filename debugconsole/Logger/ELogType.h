/*
 * Defines the log levels and their names; the logger compares the numbers, so their order decides
 * which lines pass the minimum.
 */
#pragma once
#include <cstdint>
#include <string_view>

namespace Quib {

// The logger's levels, lowest first.
enum class ELogType : std::int32_t {
    Verbose = 0,
    Info = 1,
    Warning = 2,
    Error = 3,
};

constexpr std::string_view EnumName(ELogType value) {
    switch (value) {
    case ELogType::Verbose:
        return "Verbose";
    case ELogType::Info:
        return "Info";
    case ELogType::Warning:
        return "Warning";
    case ELogType::Error:
        return "Error";
    }
    // Reached only by values outside the enumeration.
    return {};
}

} // namespace Quib
