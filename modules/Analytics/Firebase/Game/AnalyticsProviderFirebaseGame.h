#pragma once
#include "modules/Analytics/Firebase/Components/EventDataFirebase.h"
#include "modules/Analytics/Firebase/Components/ReadyGate.h"
#include "modules/Analytics/Firebase/Product/AutoDataSender.h"
#include "modules/Analytics/Providers/IAnalyticsProvider.h"

#include <memory>
#include <optional>

namespace KestroModules::Analytics {
struct AnalyticsManagerConfig;
}
namespace KestroModules::Analytics::Firebase::Common {
class FirebaseInitializer;
}

namespace KestroModules::Analytics::Firebase::Game {

// The second service's provider: buffers until the SDK is ready, then replays in order and
// sends directly. At creation it sends the install and version properties.
class AnalyticsProviderFirebaseGame final : public Providers::IAnalyticsProvider {
public:
    // Needs config.FirebaseInit (the manager makes it from the SDK).
    explicit AnalyticsProviderFirebaseGame(const AnalyticsManagerConfig& config);

    void SetCustomProperty(std::string_view name, std::string_view value) override;
    void SetCustomProperty(std::string_view name, int value) override;
    void SetCustomProperty(std::string_view name, float value) override;
    void SetCustomProperty(std::string_view name, bool value) override;
    void LogEvent(const AnalyticsEventDto& dto) override;
    void LogPaymentVerified(const Payments::PurchaseResult& p) override;
    void LogAdImpression(const Ads::AdInfoPaid& adInfo) override;
    void LogOnBoardStep(int step, bool isLast) override;
    void SendBufferedEvents() override {}

    bool IsInitialized() const { return _gate.IsReady(); }

private:
    void TrySendEvent();
    void SetProperty(std::string_view name, std::string_view value, std::string_view shown);

    Components::EventDataFirebase _eventData;
    std::optional<Product::AutoDataSender> _autoDataSender;
    Components::ReadyGate _gate;
};

} // namespace KestroModules::Analytics::Firebase::Game
