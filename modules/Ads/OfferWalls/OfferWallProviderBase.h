/*
 * Sets the contract between the ads facade and an offer wall: calls go in through the virtual
 * methods, and news comes back through the two events.
 */
#pragma once
#include "modules/Ads/AdInfoPaid.h"
#include "modules/Ads/EAdFormat.h"
#include "modules/Common/Events/ModuleEvent.h"

namespace KestroModules::Ads::OfferWalls {

// The offer-wall family.
class OfferWallProviderBase {
public:
    // Virtual because AdsManager owns its provider through a pointer to this base, so deleting it
    // must reach the concrete type.
    virtual ~OfferWallProviderBase() = default;

    Common::Events::ModuleEvent<const AdInfoPaid&> EvPaid;
    Common::Events::ModuleEvent<EAdFormat> EvAdStarted;

    virtual void Init() = 0;
    virtual void ShowOfferWall() = 0;
    virtual bool IsAnyOfferWallRewardReady() = 0;
    virtual int PopOfferWallReward() = 0;

protected:
    // Raising through these helpers keeps the log line that goes with each event.
    void InvokeEvAdStarted(EAdFormat format);
    void InvokeEvPaid(const AdInfoPaid& infoPaid);
};

// Simulates an offer wall with log lines: always a reward of 1 ready.
class OfferWallProviderDummy final : public OfferWallProviderBase {
public:
    void Init() override;
    void ShowOfferWall() override;
    bool IsAnyOfferWallRewardReady() override;
    int PopOfferWallReward() override;
};

} // namespace KestroModules::Ads::OfferWalls
