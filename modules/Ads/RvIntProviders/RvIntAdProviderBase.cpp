/*
 * Relays what a rewarded or interstitial provider reports: each helper writes its log line first
 * and then invokes the matching event, so the log shows the news before any reaction to it.
 */
#include "modules/Ads/RvIntProviders/RvIntAdProviderBase.h"

#include "modules/Ads/AdLog.h"
#include "modules/Common/Logs/ModulesLogger.h"

namespace KestroModules::Ads::RvIntProviders {

using Common::Logs::ELogTag;
using Common::Logs::ModulesLogger;

void RvIntAdProviderBase::InvokeEvInterstitialFinished(bool isRewarded, const std::string& errorMsg) {
    ModulesLogger::Info(ELogTag::Ads, "Interstitial Ad finished. " + errorMsg);
    EvInterstitialFinished.Invoke(isRewarded, errorMsg);
}

void RvIntAdProviderBase::InvokeEvAdBeforeStart(EAdFormat format) {
    AdLog::BeforeStart(format);
    EvAdBeforeStart.Invoke(format);
}

void RvIntAdProviderBase::InvokeEvPaid(const AdInfoPaid& infoPaid) {
    AdLog::Paid(infoPaid);
    EvPaid.Invoke(infoPaid);
}

void RvIntAdProviderBase::InvokeEvRewardedAdFinished(bool isSucceed, const std::string& errorMsg) {
    // A success logs no message, but subscribers receive errorMsg in both cases, so text passed
    // with a success is visible only to them.
    if (isSucceed)
        ModulesLogger::Info(ELogTag::Ads, "Rewarded finished with success");
    else
        ModulesLogger::Error(ELogTag::Ads, "Rewarded finished with error, msg: " + errorMsg);
    EvRewardedFinished.Invoke(isSucceed, errorMsg);
}

} // namespace KestroModules::Ads::RvIntProviders
