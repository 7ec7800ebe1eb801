/*
 * Logs offer-wall events before passing them to subscribers, and supplies a dummy wall that only
 * logs.
 */
#include "modules/Ads/OfferWalls/OfferWallProviderBase.h"

#include "modules/Ads/AdLog.h"

namespace KestroModules::Ads::OfferWalls {

void OfferWallProviderBase::InvokeEvAdStarted(EAdFormat format) {
    AdLog::Started(format);
    EvAdStarted.Invoke(format);
}

void OfferWallProviderBase::InvokeEvPaid(const AdInfoPaid& infoPaid) {
    AdLog::Paid(infoPaid);
    EvPaid.Invoke(infoPaid);
}

void OfferWallProviderDummy::Init() {
    AdLog::Dummy("[Dummy] OfferWall ad is initialized");
}

void OfferWallProviderDummy::ShowOfferWall() {
    InvokeEvAdStarted(EAdFormat::OfferWall);
    AdLog::Dummy("[Dummy] OfferWall ad is shown");
}

bool OfferWallProviderDummy::IsAnyOfferWallRewardReady() {
    AdLog::Dummy("[Dummy] OfferWall ad reward is ready");
    return true;
}

// Nothing is used up: each call gives 1 and the ready check stays true, so a loop popping until
// none is ready would not end here.
int OfferWallProviderDummy::PopOfferWallReward() {
    AdLog::Dummy("[Dummy] OfferWall ad pop reward");
    return 1;
}

} // namespace KestroModules::Ads::OfferWalls
