/*
 * Sets the contract for providers of full-screen ads. A Try call answers at once whether the
 * request was accepted, while the outcome comes later through the finished events.
 */
#pragma once
#include "modules/Ads/AdInfoPaid.h"
#include "modules/Ads/EAdFormat.h"
#include "modules/Common/Events/ModuleEvent.h"

#include <string>

namespace KestroModules::Ads::RvIntProviders {

// The rewarded and interstitial ad family. The raises also log.
class RvIntAdProviderBase {
public:
    virtual ~RvIntAdProviderBase() = default;

    Common::Events::ModuleEvent<bool, const std::string&> EvRewardedFinished;     // succeed, error
    Common::Events::ModuleEvent<bool, const std::string&> EvInterstitialFinished; // rewarded, error
    Common::Events::ModuleEvent<const AdInfoPaid&> EvPaid;
    Common::Events::ModuleEvent<EAdFormat> EvAdBeforeStart;

    virtual void Init() = 0;
    virtual bool TryStartShowRewarded() = 0;
    // The dummy returns true only while a request is still loading, and a stopped request raises
    // no finished event.
    virtual bool TryStopShowRewarded() = 0;
    virtual bool TryShowInterstitialIfLoaded() = 0;
    virtual bool TryStartShowInterstitial() = 0;
    // Public and virtual, unlike the other raises, so outside code can report an end and a
    // provider can override how it is reported.
    virtual void InvokeEvInterstitialFinished(bool isRewarded, const std::string& errorMsg);

protected:
    void InvokeEvAdBeforeStart(EAdFormat format);
    void InvokeEvPaid(const AdInfoPaid& infoPaid);
    void InvokeEvRewardedAdFinished(bool isSucceed, const std::string& errorMsg);
};

} // namespace KestroModules::Ads::RvIntProviders
