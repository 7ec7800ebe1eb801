#pragma once
#include "modules/Ads/AdInfoPaid.h"
#include "modules/Ads/EAdFormat.h"
#include "modules/Common/Events/ModuleEvent.h"

namespace KestroModules::Ads::AudioAdProviders {

// The audio ad family.
class AudioAdProviderBase {
public:
    virtual ~AudioAdProviderBase() = default;

    Common::Events::ModuleEvent<const AdInfoPaid&> EvPaid;
    Common::Events::ModuleEvent<EAdFormat> EvAdStarted;

    virtual void Init() = 0;
    virtual bool TryPlayAudioAd() = 0;
    virtual bool IsAudioAdReady() = 0;
    virtual void SetIsPaused(bool isPaused) = 0;
    virtual void CloseAd() = 0;

protected:
    void InvokeEvAdStarted(EAdFormat format);
    void InvokeEvPaid(const AdInfoPaid& infoPaid);
};

// Simulates an audio ad with log lines; it never finishes on its own and earns nothing.
class AudioAdProviderDummy final : public AudioAdProviderBase {
public:
    void Init() override;
    bool TryPlayAudioAd() override;
    bool IsAudioAdReady() override;
    void SetIsPaused(bool isPaused) override;
    void CloseAd() override;
};

} // namespace KestroModules::Ads::AudioAdProviders
