#pragma once
#include "modules/Common/Logs/ELogLevel.h"

#include <string>
#include <utility>
#include <vector>

namespace KestroModules::Ads {

// What the ads manager is built from. The network settings are the inputs of real
// providers; none exists yet, so nothing reads them.
struct AdsManagerConfig {
    float DummyProcessTimeSec = 0;
    bool IsInterstitial = false;
    bool IsProduction = false;
    bool IsAudioAd = false;
    bool IsOfferWallAd = false;
    bool IsRewarded = false;

    std::string MaxSdkKey;
    std::string MaxUnitInterstitial;
    std::string MaxUnitRewarded;
    bool MaxIsRewardedInterstitialOn = false;
    Common::Logs::ELogLevel MaxLogLevel = Common::Logs::ELogLevel::Error;
    std::vector<std::pair<double, std::string>> MaxRevenueAndNamePairsAndroid;
    std::vector<std::pair<double, std::string>> MaxRevenueAndNamePairsIOS;
    std::string PlayOnKey;
    std::string PlayOnIosStoreId;
    Common::Logs::ELogLevel PlayOnLogLevel = Common::Logs::ELogLevel::Error;
    std::string TapjoyAndroidSdkKey;
    std::string TapjoyIosSdkKey;
    std::string TapjoyPlacementName;
};

} // namespace KestroModules::Ads
