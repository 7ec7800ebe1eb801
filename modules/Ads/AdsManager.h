#pragma once
#include "modules/Ads/AdInfoPaid.h"
#include "modules/Ads/AdsManagerConfig.h"
#include "modules/Ads/AudioAdProviders/AudioAdProviderBase.h"
#include "modules/Ads/OfferWalls/OfferWallProviderBase.h"
#include "modules/Ads/RvIntProviders/RvIntAdProviderBase.h"
#include "modules/Common/Events/ModuleEvent.h"

#include <memory>
#include <optional>
#include <string>

namespace KestroModules::Ads {

// One facade for rewarded videos, interstitials, audio ads and the offer wall: one rewarded
// or interstitial at a time, the rewarded result, the audio ad closed when another starts,
// revenue relayed, switched-off formats refused. Main thread only.
class AdsManager {
public:
    // Providers of real ad networks; a family left empty gets its dummy, which a production
    // configuration refuses.
    struct Providers {
        std::unique_ptr<RvIntProviders::RvIntAdProviderBase> RvInt;
        std::unique_ptr<AudioAdProviders::AudioAdProviderBase> Audio;
        std::unique_ptr<OfferWalls::OfferWallProviderBase> OfferWall;
    };

    void Init(const AdsManagerConfig& config, Providers providers = {});

    bool TryStartRewarded();
    bool IsRewardedResultReady() const { return _isRewardedSucceed.has_value(); }
    bool IsRewardedSucceed() const;
    void ResetRewardedResult();
    bool TryStopRewarded();

    bool TryStartShowInterstitial();
    bool TryShowLoadedInterstitial();

    bool TryPlayAudioAd();
    bool IsAudioAdReady();
    void SetAudioAdPause(bool isPaused);
    void CloseAudioAd();

    void ShowOfferWall();
    bool IsAnyOfferWallRewardReady();
    int PopOfferWallReward();

    const std::string& GetErrorMsg() const { return _errorMsg; }
    bool IsAnyAdShowing() const { return _isAnyAdShowing; }

    Common::Events::ModuleEvent<const AdInfoPaid&> EvPaid;
    Common::Events::ModuleEvent<EAdFormat> EvAdBeforeStart;
    Common::Events::ModuleEvent<EAdFormat, const std::string&> EvAdFinished;

private:
    void CloseAudioOnOtherStart(EAdFormat format);
    void OnRewardedFinished(bool isSucceed, const std::string& errorMsg);
    void OnInterstitialFinished(bool isRewarded, const std::string& errorMsg);
    void RequireRewarded() const;
    void RequireInterstitial() const;
    void RequireAudio() const;
    void RequireOfferWall() const;

    std::unique_ptr<OfferWalls::OfferWallProviderBase> _offerWallProvider;
    std::unique_ptr<AudioAdProviders::AudioAdProviderBase> _audioAdProvider;
    std::unique_ptr<RvIntProviders::RvIntAdProviderBase> _adProvider;
    bool _isInterstitial = false;
    bool _isRewarded = false;
    bool _isAudioAd = false;
    bool _isOfferWallAd = false;
    bool _isAnyAdShowing = false;
    bool _isRewardedShowing = false;
    std::optional<bool> _isRewardedSucceed;
    std::string _errorMsg;
};

} // namespace KestroModules::Ads
