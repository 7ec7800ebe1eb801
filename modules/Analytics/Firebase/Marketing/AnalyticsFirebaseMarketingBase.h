/*
 * Holds the shared flow of marketing events and leaves their names to a derived class. Init stores
 * the flags and opens the gate, after which each log method builds an event under a name from the
 * virtual functions and reports it. The copy operations are deleted, as the gate cannot be copied
 * either.
 */
#pragma once
#include "modules/Analytics/Firebase/Components/EventDataFirebase.h"
#include "modules/Analytics/Firebase/Components/ReadyGate.h"

#include <memory>
#include <string_view>

namespace Engine {
class Preferences;
}
namespace KestroModules::Ads {
struct AdInfoPaid;
}
namespace KestroModules::Payments {
struct PurchaseResult;
}
namespace KestroModules::Analytics {
struct AnalyticsManagerConfig;
}
namespace KestroModules::Analytics::Firebase::Common {
class FirebaseInitializer;
}

namespace KestroModules::Analytics::Firebase::Marketing {

// Sends ad-revenue, payment and ad-impression milestone events to the second service under
// names a concrete part chooses; buffers until the SDK is ready. A tester's part only logs.
class AnalyticsFirebaseMarketingBase {
public:
    // These two keys name values already stored on devices. Renaming the first would send the
    // first-payment event again, and renaming the second would restart the ad count at 0.
    static constexpr std::string_view PP_FIRST_PAYMENT_KEY = "kestro_modules_firebase_first_payment";
    static constexpr std::string_view PP_AD_IMPRESSION_COUNT = "kestro_modules_firebase_ad_impression_count";

    AnalyticsFirebaseMarketingBase() = default;
    virtual ~AnalyticsFirebaseMarketingBase() = default;
    AnalyticsFirebaseMarketingBase(const AnalyticsFirebaseMarketingBase&) = delete;
    AnalyticsFirebaseMarketingBase& operator=(const AnalyticsFirebaseMarketingBase&) = delete;

    // Used when the stored ad count reaches 1, in addition to the EventAdPaid event for the same
    // ad. StartNew copies the name, so a returned view only has to stay valid during that call.
    virtual std::string_view EventAdPaidFirst() const = 0;
    // Also the base of the duplicate's name, which adds "_1".
    virtual std::string_view EventAdPaid() const = 0;
    virtual std::string_view EventPaymentVerifiedFirst() const = 0;
    virtual std::string_view EventPaymentVerified() const = 0;
    virtual std::string_view EventPaymentUnVerified() const = 0;
    // A prefix, not a whole name: "_count10" or "_count20" is added to it.
    virtual std::string_view EventAdImpressionCount() const = 0;

    // Needs config.FirebaseInit (the manager makes it from the SDK).
    void Init(const AnalyticsManagerConfig& config);
    void LogAdPaid(const Ads::AdInfoPaid& adInfo);
    void LogPaymentVerified(const Payments::PurchaseResult& purchaseResult);
    void LogPaymentUnVerified();
    void SendCustomEvent(std::string_view eventName);

    bool IsInitialized() const { return _gate.IsReady(); }

private:
    void ReportEvent();
    int GetAdImpressionCount() const;
    void IncrementAdImpressionCount();
    void TrySendAdImpressionCount();

    // Stops the regular verified-payment event, while the one-time first event is still reported.
    bool _isSendOnlyFirstPayment = false;
    bool _isSendDuplicates = false;
    bool _isTester = false;
    // One record serves all events, so each must be reported before the next StartNew.
    Components::EventDataFirebase _eventData;
    Components::ReadyGate _gate;
    // Not owned: the preferences must outlive this object. Null until Init.
    Engine::Preferences* _prefs = nullptr;
};

} // namespace KestroModules::Analytics::Firebase::Marketing
