#pragma once
#include <cstdint>
#include <string_view>

namespace KestroModules::Common::Logs {

// The modules' log threshold and the level of each message.
enum class ELogLevel : std::int32_t {
    Error = 0,
    Warning = 1,
    Info = 2,
    Verbose = 3,
};

constexpr std::string_view EnumName(ELogLevel value) {
    switch (value) {
    case ELogLevel::Error:
        return "Error";
    case ELogLevel::Warning:
        return "Warning";
    case ELogLevel::Info:
        return "Info";
    case ELogLevel::Verbose:
        return "Verbose";
    }
    return {};
}

} // namespace KestroModules::Common::Logs
