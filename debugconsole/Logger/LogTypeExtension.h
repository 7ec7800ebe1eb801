#pragma once
#include "debugconsole/Logger/ELogType.h"

#include <string_view>

namespace Quib {

class LogTypeExtension {
public:
    // The level's text in the log file: "verbose", "info", "warning", "error"; "" otherwise.
    static constexpr std::string_view Str(ELogType type) {
        switch (type) {
        case ELogType::Verbose:
            return "verbose";
        case ELogType::Info:
            return "info";
        case ELogType::Warning:
            return "warning";
        case ELogType::Error:
            return "error";
        }
        return {};
    }
};

} // namespace Quib
