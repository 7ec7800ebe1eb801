#pragma once
#include "engine/Tasks/Task.h"
#include "engine/Tasks/TaskOwner.h"
#include "modules/Ads/RvIntProviders/RvIntAdProviderBase.h"

namespace KestroModules::Ads {
struct AdsManagerConfig;
}

namespace KestroModules::Ads::RvIntProviders {

// Simulates rewarded and interstitial ads with waits of game time and log lines.
class RvIntAdProviderDummy final : public RvIntAdProviderBase {
public:
    explicit RvIntAdProviderDummy(const AdsManagerConfig& config);

    void Init() override;
    bool TryStartShowRewarded() override;
    bool TryStopShowRewarded() override;
    bool TryShowInterstitialIfLoaded() override { return TryStartShowInterstitial(); }
    bool TryStartShowInterstitial() override;

private:
    Engine::Task<> ShowRewarded();
    Engine::Task<> ShowInterstitial();

    int _processTimeMillisec;
    Engine::Task<> _loading; // the rewarded ad still loading, cancellable
    bool _isLoading = false;
    Engine::TaskOwner _tasks;
};

} // namespace KestroModules::Ads::RvIntProviders
