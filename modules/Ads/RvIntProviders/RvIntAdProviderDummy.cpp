/*
 * Plays out ads as coroutines that wait, log and raise the base's events. A rewarded request can
 * be stopped during its first wait, tracked by _isLoading; an interstitial cannot.
 */
#include "modules/Ads/RvIntProviders/RvIntAdProviderDummy.h"

#include "engine/Tasks/Waits.h"
#include "modules/Ads/AdLog.h"
#include "modules/Ads/AdsManagerConfig.h"

namespace KestroModules::Ads::RvIntProviders {

// Whole milliseconds are kept and the rest is cut off: 1.5 s becomes 1500, while 0.0005 s becomes
// 0.
RvIntAdProviderDummy::RvIntAdProviderDummy(const AdsManagerConfig& config)
    : _processTimeMillisec(static_cast<int>(config.DummyProcessTimeSec * 1000.f)) {}

void RvIntAdProviderDummy::Init() {
    AdLog::Dummy("[Dummy] Initialized");
}

bool RvIntAdProviderDummy::TryStartShowRewarded() {
    _loading.Cancel(); // a new request replaces one still loading
    // Set before the coroutine is created, because it ends without an ad if it finds this false
    // after its wait.
    _isLoading = true;
    _loading = _tasks.Own(ShowRewarded());
    return true;
}

bool RvIntAdProviderDummy::TryStopShowRewarded() {
    if (!_isLoading) return false; // a showing ad cannot be stopped
    _isLoading = false;
    _loading.Cancel();
    return true;
}

Engine::Task<> RvIntAdProviderDummy::ShowRewarded() {
    co_await Engine::Delay(static_cast<float>(_processTimeMillisec) / 1000.f);
    if (!_isLoading) co_return;
    // From here on a stop request is refused. With a process time of 2 s, success is reported
    // about 2.5 s after the request.
    _isLoading = false;
    InvokeEvAdBeforeStart(EAdFormat::Rewarded);
    AdLog::Dummy("[Dummy] rewarded is loaded");
    co_await Engine::Delay(0.5f);
    AdLog::Dummy("[Dummy] rewarded is shown");
    InvokeEvRewardedAdFinished(true, "");
}

bool RvIntAdProviderDummy::TryStartShowInterstitial() {
    // Raised before the wait, whereas a rewarded ad raises it after loading.
    InvokeEvAdBeforeStart(EAdFormat::Interstitial);
    _tasks.Own(ShowInterstitial());
    return true;
}

Engine::Task<> RvIntAdProviderDummy::ShowInterstitial() {
    co_await Engine::Delay(static_cast<float>(_processTimeMillisec) / 1000.f);
    AdLog::Dummy("[Dummy] interstitial is shown");
    InvokeEvInterstitialFinished(false, "");
}

} // namespace KestroModules::Ads::RvIntProviders
