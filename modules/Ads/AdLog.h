#pragma once
#include "modules/Ads/AdInfoPaid.h"

#include <string>

namespace KestroModules::Ads {

// The log lines every ad provider family writes when it raises its events.
class AdLog {
public:
    static void Paid(const AdInfoPaid& info);
    static void BeforeStart(EAdFormat format);
    static void Started(EAdFormat format);
    static void Dummy(const std::string& text);
};

} // namespace KestroModules::Ads
