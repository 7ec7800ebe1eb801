/*
 * Pairs each audio event with a log line, written before subscribers are called, and supplies a
 * dummy provider that only logs. The dummy keeps no state, so its calls are accepted in any order.
 */
#include "modules/Ads/AudioAdProviders/AudioAdProviderBase.h"

#include "modules/Ads/AdLog.h"

namespace KestroModules::Ads::AudioAdProviders {

void AudioAdProviderBase::InvokeEvAdStarted(EAdFormat format) {
    AdLog::Started(format);
    EvAdStarted.Invoke(format);
}

void AudioAdProviderBase::InvokeEvPaid(const AdInfoPaid& infoPaid) {
    AdLog::Paid(infoPaid);
    EvPaid.Invoke(infoPaid);
}

void AudioAdProviderDummy::Init() {
    AdLog::Dummy("[Dummy] Audio ad is initialized");
}

// The start event is raised before the shown line is logged and before the caller gets true.
bool AudioAdProviderDummy::TryPlayAudioAd() {
    InvokeEvAdStarted(EAdFormat::Audio);
    AdLog::Dummy("[Dummy] Audio ad is shown");
    return true;
}

bool AudioAdProviderDummy::IsAudioAdReady() {
    AdLog::Dummy("[Dummy] Audio ad Ready");
    return true;
}

void AudioAdProviderDummy::SetIsPaused(bool isPaused) {
    AdLog::Dummy(std::string("[Dummy] Audio ad is paused: ") + (isPaused ? "True" : "False"));
}

void AudioAdProviderDummy::CloseAd() {
    AdLog::Dummy("[Dummy] Audio ad canceled");
}

} // namespace KestroModules::Ads::AudioAdProviders
