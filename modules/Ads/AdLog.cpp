/*
 * Formats ad events as single lines and passes them to the module logger under the Ads tag, the
 * paid and start lines at Info and the rest through the logger's Dummy call. It keeps no state and
 * raises no events, so logging and invoking stay separate steps.
 */
#include "modules/Ads/AdLog.h"

#include "modules/Common/Logs/ModulesLogger.h"

#include <fmt/format.h>

namespace KestroModules::Ads {

using Common::Logs::ELogTag;
using Common::Logs::ModulesLogger;

void AdLog::Paid(const AdInfoPaid& info) {
    ModulesLogger::Info(ELogTag::Ads,
                        "EvPaid: Network: " + info.Network + ", Placement: " + info.Placement + ", " +
                            fmt::format("Revenue: {}, Ads id: {}", info.Revenue, info.AdIdentifier));
}

void AdLog::BeforeStart(EAdFormat format) {
    ModulesLogger::Info(ELogTag::Ads, fmt::format("Ad before start event, format: {}", EnumName(format)));
}

void AdLog::Started(EAdFormat format) {
    ModulesLogger::Info(ELogTag::Ads, fmt::format("Ad started event, format: {}", EnumName(format)));
}

void AdLog::Dummy(const std::string& text) {
    ModulesLogger::Dummy(ELogTag::Ads, text);
}

} // namespace KestroModules::Ads
