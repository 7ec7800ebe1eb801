/*
 * Turns ad revenue and payments into marketing events and adds one-time events for the first
 * payment and for chosen ad counts. The log methods fill the shared _eventData and pass it to
 * ReportEvent, which logs, sends or caches it. The ad count and the first-payment flag live in the
 * preferences, so they carry over between runs. Init must come first, because it sets the
 * preferences and opens the gate.
 */
#include "modules/Analytics/Firebase/Marketing/AnalyticsFirebaseMarketingBase.h"

#include "engine/Preferences.h"
#include "modules/Ads/AdInfoPaid.h"
#include "modules/Analytics/AnalyticsManagerConfig.h"
#include "modules/Analytics/Firebase/Common/FirebaseInitializer.h"
#include "modules/Common/Logs/ModulesLogger.h"
#include "modules/Payments/PurchaseResult.h"

#include <stdexcept>

namespace KestroModules::Analytics::Firebase::Marketing {

using KestroModules::Common::Logs::ELogTag;
using KestroModules::Common::Logs::ModulesLogger;

namespace {
void Verbose(const std::string& text) {
    ModulesLogger::Verbose(ELogTag::Analytics, text);
}
} // namespace

void AnalyticsFirebaseMarketingBase::Init(const AnalyticsManagerConfig& config) {
    _isTester = config.IsTester;
    _isSendOnlyFirstPayment = config.IsFirebaseSendOnlyFirstPayment;
    _isSendDuplicates = config.IsFirebaseSendDuplicates;
    // Set before the tester return below, so a tester's part also advances the ad count and the
    // first-payment flag.
    _prefs = config.Prefs ? config.Prefs : &Engine::Preferences::Default();
    if (_isTester) {
        Verbose("[Firebase Marketing]  [Tester] SDK initialized");
        // The gate is not opened for a tester, so no initializer is needed and IsInitialized stays
        // false.
        return;
    }
    Verbose("[Firebase Marketing]  Initializing Firebase SDK");
    _gate.Open(config.FirebaseInit, "[Firebase Marketing] Initialized");
}

void AnalyticsFirebaseMarketingBase::ReportEvent() {
    // Tested before the gate: a tester's gate is not ready, so its events would otherwise pile up
    // in the buffer.
    if (_isTester) {
        Verbose("[Firebase Marketing]  [Tester] Report event: " + _eventData.Name());
    } else if (_gate.IsReady()) {
        Verbose("[Firebase Marketing]  Event has been sent: " + _eventData.Name());
        _eventData.ReportEvent(_gate.Initializer().Sdk());
    } else {
        Verbose("[Firebase Marketing]  Event has been cached: " + _eventData.Name());
        _gate.Buffer()->CacheEvent(_eventData);
    }
}

int AnalyticsFirebaseMarketingBase::GetAdImpressionCount() const {
    // Before Init there are no preferences; the count then reads as 0, which matches no milestone.
    return _prefs ? _prefs->GetInt(PP_AD_IMPRESSION_COUNT, 0) : 0;
}

void AnalyticsFirebaseMarketingBase::IncrementAdImpressionCount() {
    if (_prefs) _prefs->SetInt(PP_AD_IMPRESSION_COUNT, GetAdImpressionCount() + 1);
}

// Compares for equality after the count has been raised, so a milestone fires on the very ad that
// reaches it: the 10th ad sends the "_count10" event and the 11th sends none. Milestone events
// carry no parameters.
void AnalyticsFirebaseMarketingBase::TrySendAdImpressionCount() {
    switch (GetAdImpressionCount()) {
    case 1:
        _eventData.StartNew(EventAdPaidFirst());
        break;
    case 10:
        _eventData.StartNew(std::string(EventAdImpressionCount()) + "_count10");
        break;
    case 20:
        _eventData.StartNew(std::string(EventAdImpressionCount()) + "_count20");
        break;
    default:
        return;
    }
    ReportEvent();
}

void AnalyticsFirebaseMarketingBase::LogAdPaid(const Ads::AdInfoPaid& ad) {
    Verbose("[Firebase Marketing]  Log ad paid: " + ad.ToString());
    _eventData.StartNew(EventAdPaid());
    _eventData.AddParam("ad_platform", ad.GetPlatformName());
    _eventData.AddParam("ad_source", std::string_view(ad.Network));
    _eventData.AddParam("ad_unit_name", std::string_view(ad.AdIdentifier));
    _eventData.AddParam("ad_format", ad.GetFormatName());
    _eventData.AddParam("placement", std::string_view(ad.Placement));
    _eventData.AddParam("value", ad.Revenue);
    _eventData.AddParam("currency", "USD");
    ReportEvent();
    // The duplicate repeats the same seven parameters under the name with "_1" added. With
    // duplicates on, the 10th ad therefore reports three events: the paid one, its duplicate and
    // the milestone.
    if (_isSendDuplicates) {
        auto copy = _eventData.GetCopy();
        _eventData.SetData(std::string(EventAdPaid()) + "_1", copy.Args(), copy.ArgsCount());
        ReportEvent();
    }
    // Counting comes after both reports because a milestone restarts _eventData and would wipe the
    // ad's parameters. The count must also rise before it is tested, or the first ad would be seen
    // as 0.
    IncrementAdImpressionCount();
    TrySendAdImpressionCount();
}

void AnalyticsFirebaseMarketingBase::LogPaymentVerified(const Payments::PurchaseResult& p) {
    Verbose("[Firebase Marketing]  Log payment verified: " + p.ToString());
    // The stored flag limits this event to the first verified payment. That payment reports two
    // events, this one without parameters and the full one below, unless only first payments are
    // wanted; later payments then report nothing.
    if (_prefs && _prefs->GetInt(PP_FIRST_PAYMENT_KEY, 0) == 0) {
        _eventData.StartNew(EventPaymentVerifiedFirst());
        ReportEvent();
        _prefs->SetInt(PP_FIRST_PAYMENT_KEY, 1);
    }
    if (_isSendOnlyFirstPayment) return;
    _eventData.StartNew(EventPaymentVerified());
    _eventData.AddParam("value", p.LocalizedPrice);
    _eventData.AddParam("currency", std::string_view(p.LocalizedCurrencyISO));
    _eventData.AddParam("transaction_id", std::string_view(p.TransactionId.value_or("")));
    _eventData.AddParam("item_id", std::string_view(p.ProductId));
    ReportEvent();
}

// Leaves the first-payment flag alone, so a verified payment that follows still counts as the
// first.
void AnalyticsFirebaseMarketingBase::LogPaymentUnVerified() {
    _eventData.StartNew(EventPaymentUnVerified());
    ReportEvent();
}

void AnalyticsFirebaseMarketingBase::SendCustomEvent(std::string_view eventName) {
    _eventData.StartNew(eventName);
    ReportEvent();
}

} // namespace KestroModules::Analytics::Firebase::Marketing
