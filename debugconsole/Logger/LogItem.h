#pragma once
#include "debugconsole/Logger/ELogType.h"

#include <chrono>
#include <string>
#include <utility>

namespace Quib {

// One accepted log line.
struct LogItem {
    LogItem(std::chrono::system_clock::time_point time, ELogType type, std::string tag, std::string msg)
        : Time(time), Type(type), Tag(std::move(tag)), Msg(std::move(msg)) {}

    std::chrono::system_clock::time_point Time; // shown in local time
    ELogType Type;
    std::string Tag;
    std::string Msg;
};

} // namespace Quib
