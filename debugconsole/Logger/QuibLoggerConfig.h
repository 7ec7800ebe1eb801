#pragma once
#include "debugconsole/Logger/ELogType.h"

namespace Quib {

struct QuibLoggerConfig {
    ELogType MinimalLogType = ELogType::Verbose;
    bool IsWriteIntoFile = false;
    float WriteIntoFileInterval = 0; // seconds of scaled game time; 0: only SaveToFile writes
    int CustomListenersCount = 0;
    bool UseEngineConsoleLevels = false;
};

} // namespace Quib
