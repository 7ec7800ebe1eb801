#pragma once
#include "modules/Common/Logs/ELogLevel.h"

#include <memory>
#include <span>
#include <stdexcept>

namespace KestroModules::Analytics {

// Helpers of the analytics module.
class AnalyticsExtensions {
public:
    // The first element of the providers that is a T, or null.
    template <class T, class P> static T* Get(std::span<const std::unique_ptr<P>> providers) {
        for (const auto& p : providers)
            if (auto* t = dynamic_cast<T*>(p.get())) return t;
        return nullptr;
    }
    // The first service's log level for a module level: Error 2 .. Verbose 5.
    static int ToDtd(Common::Logs::ELogLevel level) {
        const int v = static_cast<int>(level);
        if (v < 0 || v > 3) throw std::out_of_range("log level out of range");
        return v + 2;
    }
};

} // namespace KestroModules::Analytics
