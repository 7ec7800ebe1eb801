/*
 * Puts the ad providers behind one interface that checks which formats are enabled, starts ads and
 * relays provider events as its own. Init must run first: it stores the enabled flags, takes
 * ownership of the providers and subscribes to each before initialising it. `_isAnyAdShowing`,
 * raised by the first provider's before-start event and lowered by its finish events, turns away
 * new rewarded, interstitial and audio requests. The rewarded outcome stays in
 * `_isRewardedSucceed` until it is overwritten or reset.
 */
#include "modules/Ads/AdsManager.h"

#include "modules/Ads/RvIntProviders/RvIntAdProviderDummy.h"
#include "modules/Common/Logs/ModulesLogger.h"

#include <stdexcept>

namespace KestroModules::Ads {

using Common::Logs::ELogTag;
using Common::Logs::ModulesLogger;

void AdsManager::Init(const AdsManagerConfig& config, Providers providers) {
    _isRewarded = config.IsRewarded;
    _isInterstitial = config.IsInterstitial;
    _isAudioAd = config.IsAudioAd;
    _isOfferWallAd = config.IsOfferWallAd;

    if (providers.RvInt) {
        _adProvider = std::move(providers.RvInt);
    } else {
        // Production may still get the dummy when both formats are off, so `_adProvider` is set
        // whenever Init gets past this point.
        if (config.IsProduction && (config.IsRewarded || config.IsInterstitial))
            throw std::logic_error(
                "Production rewarded and interstitial ads enabled when there is no appropriate provider");
        _adProvider = std::make_unique<RvIntProviders::RvIntAdProviderDummy>(config);
    }
    if (_isAudioAd)
        _adProvider->EvAdBeforeStart.Subscribe([this](EAdFormat f) { CloseAudioOnOtherStart(f); });
    _adProvider->EvPaid.Subscribe([this](const AdInfoPaid& info) { EvPaid.Invoke(info); });
    _adProvider->EvAdBeforeStart.Subscribe([this](EAdFormat f) {
        _isAnyAdShowing = true;
        EvAdBeforeStart.Invoke(f);
    });
    _adProvider->EvRewardedFinished.Subscribe(
        [this](bool ok, const std::string& error) { OnRewardedFinished(ok, error); });
    _adProvider->EvInterstitialFinished.Subscribe(
        [this](bool rewarded, const std::string& error) { OnInterstitialFinished(rewarded, error); });
    // Initialised after the subscriptions, so that an event raised during Init already has its
    // listeners.
    _adProvider->Init();

    if (_isAudioAd) {
        if (providers.Audio) {
            _audioAdProvider = std::move(providers.Audio);
        } else {
            if (config.IsProduction)
                throw std::logic_error("Production Audio ads enabled when there is no appropriate provider");
            _audioAdProvider = std::make_unique<AudioAdProviders::AudioAdProviderDummy>();
        }
        _audioAdProvider->EvPaid.Subscribe([this](const AdInfoPaid& info) { EvPaid.Invoke(info); });
        _audioAdProvider->Init();
    }
    if (_isOfferWallAd) {
        if (providers.OfferWall) {
            _offerWallProvider = std::move(providers.OfferWall);
        } else {
            if (config.IsProduction)
                throw std::logic_error(
                    "Production OfferWall ads enabled when there is no appropriate provider");
            _offerWallProvider = std::make_unique<OfferWalls::OfferWallProviderDummy>();
        }
        _offerWallProvider->EvPaid.Subscribe([this](const AdInfoPaid& info) { EvPaid.Invoke(info); });
        // An offer wall start closes audio but does not raise `_isAnyAdShowing`, so it does not
        // block other requests.
        _offerWallProvider->EvAdStarted.Subscribe([this](EAdFormat f) { CloseAudioOnOtherStart(f); });
        _offerWallProvider->Init();
    }
}

void AdsManager::CloseAudioOnOtherStart(EAdFormat format) {
    // The null test matters because the first provider is subscribed and initialised before the
    // audio provider is created.
    if (format != EAdFormat::Audio && _audioAdProvider) _audioAdProvider->CloseAd();
}

void AdsManager::OnRewardedFinished(bool isSucceed, const std::string& errorMsg) {
    _errorMsg = errorMsg;
    _isAnyAdShowing = false;
    _isRewardedShowing = false;
    _isRewardedSucceed = isSucceed;
    // Raised last, so a listener already reads the new result and may start another ad from its
    // handler.
    EvAdFinished.Invoke(EAdFormat::Rewarded, errorMsg);
}

void AdsManager::OnInterstitialFinished(bool isRewarded, const std::string& errorMsg) {
    // An interstitial can settle a rewarded request, which then counts as succeeded. When it was
    // not rewarded, an earlier rewarded result is left as it was.
    if (isRewarded) {
        ModulesLogger::Info(ELogTag::Ads, "Interstitial finished as rewarded");
        _isRewardedShowing = false;
        _isRewardedSucceed = true;
    }
    _errorMsg = errorMsg;
    _isAnyAdShowing = false;
    EvAdFinished.Invoke(EAdFormat::Interstitial, errorMsg);
}

void AdsManager::RequireRewarded() const {
    if (!_isRewarded) throw std::logic_error("Rewarded ads are disabled");
}
void AdsManager::RequireInterstitial() const {
    if (!_isInterstitial) throw std::logic_error("Interstitial ads are disabled");
}
void AdsManager::RequireAudio() const {
    if (!_isAudioAd) throw std::logic_error("Audio ads are disabled");
}
void AdsManager::RequireOfferWall() const {
    if (!_isOfferWallAd) throw std::logic_error("OfferWall ads are disabled");
}

bool AdsManager::TryStartRewarded() {
    // Tested before the enabled check: a disabled format returns false while an ad is showing and
    // throws otherwise. The audio calls check in the opposite order and throw in both cases.
    if (_isAnyAdShowing) return false;
    RequireRewarded();
    if (_isRewardedShowing) {
        ModulesLogger::Verbose(ELogTag::Ads, "Rewarded is already showing");
        return false;
    }
    // Set before the provider is asked, because a finish event raised inside that call clears the
    // flag; setting it afterwards would leave it stuck.
    _isRewardedShowing = true;
    ModulesLogger::Info(ELogTag::Ads, "Start show rewarded");
    // A refused request must not leave the manager waiting for an ad that never comes.
    if (!_adProvider->TryStartShowRewarded()) {
        _isRewardedShowing = false;
        return false;
    }
    return true;
}

bool AdsManager::IsRewardedSucceed() const {
    // The result has three states: none yet, failed and succeeded. The first two both return
    // false, so false alone does not mean that an ad failed.
    if (!_isRewardedSucceed) {
        ModulesLogger::Verbose(ELogTag::Ads, "_isRewardedSucceed is null");
        return false;
    }
    ModulesLogger::Verbose(ELogTag::Ads, "Rewarded is succeed");
    return *_isRewardedSucceed;
}

// Leaves `_isAnyAdShowing` alone, so a reset in the middle of an ad does not let a second one
// start.
void AdsManager::ResetRewardedResult() {
    ModulesLogger::Verbose(ELogTag::Ads, "Rewarded result is reset");
    _errorMsg.clear();
    _isRewardedShowing = false;
    _isRewardedSucceed.reset();
}

bool AdsManager::TryStopRewarded() {
    RequireRewarded();
    // Nothing to stop counts as success, so callers may repeat the call.
    if (!_isRewardedShowing) {
        ModulesLogger::Verbose(ELogTag::Ads, "Rewarded has been already stopped");
        return true;
    }
    if (!_adProvider->TryStopShowRewarded()) {
        ModulesLogger::Verbose(ELogTag::Ads, "Rewarded can't be stopped");
        return false;
    }
    ModulesLogger::Verbose(ELogTag::Ads, "Rewarded was stopped");
    _isRewardedShowing = false;
    return true;
}

bool AdsManager::TryStartShowInterstitial() {
    if (_isAnyAdShowing) return false;
    RequireInterstitial();
    ModulesLogger::Info(ELogTag::Ads, "Start show interstitial");
    // No flag is set here; the manager becomes busy only when the provider raises its before-start
    // event.
    return _adProvider->TryStartShowInterstitial();
}

bool AdsManager::TryShowLoadedInterstitial() {
    if (_isAnyAdShowing) return false;
    RequireInterstitial();
    return _adProvider->TryShowInterstitialIfLoaded();
}

bool AdsManager::TryPlayAudioAd() {
    RequireAudio();
    if (_isAnyAdShowing) return false;
    ModulesLogger::Info(ELogTag::Ads, "Play audio ad");
    return _audioAdProvider->TryPlayAudioAd();
}

bool AdsManager::IsAudioAdReady() {
    RequireAudio();
    if (_isAnyAdShowing) return false;
    return _audioAdProvider->IsAudioAdReady();
}

// Pausing and closing skip the busy test, so audio can still be controlled while another ad is
// showing.
void AdsManager::SetAudioAdPause(bool isPaused) {
    RequireAudio();
    _audioAdProvider->SetIsPaused(isPaused);
}

void AdsManager::CloseAudioAd() {
    RequireAudio();
    _audioAdProvider->CloseAd();
}

void AdsManager::ShowOfferWall() {
    RequireOfferWall();
    ModulesLogger::Info(ELogTag::Ads, "Show offerWall");
    _offerWallProvider->ShowOfferWall();
}

bool AdsManager::IsAnyOfferWallRewardReady() {
    RequireOfferWall();
    return _offerWallProvider->IsAnyOfferWallRewardReady();
}

int AdsManager::PopOfferWallReward() {
    RequireOfferWall();
    return _offerWallProvider->PopOfferWallReward();
}

} // namespace KestroModules::Ads
