/*
 * Routes payments, ad revenue, issues and custom properties to the analytics services switched on
 * in the configuration. Init builds the provider list and then attaches the attribution and
 * marketing parts, so it must run before anything is logged. Ordinary events are assembled in the
 * shared _dto and sent to the providers, while payments and ad impressions are handed over as
 * typed records. The marketing part is not in the provider list, so methods that concern it call
 * it separately. _createdEventsCount tracks events logged since the last flush, though not every
 * method adds to it.
 */
#include "modules/Analytics/AnalyticsManagerBase.h"

#include "modules/Ads/AdInfoPaid.h"
#include "modules/Analytics/AnalyticsAdjustBase.h"
#include "modules/Analytics/AnalyticsExtensions.h"
#include "modules/Analytics/Firebase/Common/FirebaseInitializer.h"
#include "modules/Analytics/Firebase/Game/AnalyticsProviderFirebaseGame.h"
#include "modules/Analytics/Firebase/Marketing/AnalyticsFirebaseMarketingBase.h"
#include "modules/Analytics/Providers/AnalyticsProviderDtd.h"
#include "modules/Analytics/Providers/AnalyticsProviderDummy.h"
#include "modules/Common/Logs/ModulesLogger.h"
#include "modules/Common/Utils/Extensions.h"
#include "modules/Payments/PurchaseResult.h"

#include <stdexcept>

namespace KestroModules::Analytics {

using Common::Logs::ELogTag;
using Common::Logs::ModulesLogger;
using Firebase::Game::AnalyticsProviderFirebaseGame;
using Providers::AnalyticsProviderDtd;
using Providers::IAnalyticsProvider;

// The body runs before the members are destroyed, so the provider still exists while its handler
// is being removed. Subscription ids start at 1, so zero reads as no subscription.
AnalyticsManagerBase::~AnalyticsManagerBase() {
    // The handler points at a provider of ours; the part may live on.
    if (_adjust && _adjustSubscription) _adjust->UnsubscribeEvAttributionChanged(_adjustSubscription);
}

void AnalyticsManagerBase::Init(AnalyticsManagerConfig config) {
    // These two checks come before _config is replaced, so a failure here leaves the manager as it
    // was.
    if (config.IsAdjustOn && !config.Adjust)
        throw std::logic_error("analytics: IsAdjustOn is set but no attribution part is given");
    if (config.IsFirebaseMarketingOn && !config.FirebaseMarketing)
        throw std::logic_error("analytics: IsFirebaseMarketingOn is set but no marketing part is given");
    _config = std::move(config);
    // An initializer given by the caller is kept. Otherwise one is made from the SDK and stored in
    // _config, which both the game provider and the marketing part receive, so they can share it.
    if ((_config.IsFirebaseGameEventsOn || _config.IsFirebaseMarketingOn) && !_config.FirebaseInit) {
        if (!_config.FirebaseSdk)
            throw std::logic_error("analytics: the second service is on but its SDK is not given");
        _config.FirebaseInit = std::make_shared<Firebase::Common::FirebaseInitializer>(_config.FirebaseSdk);
    }
    // Must precede the attribution block, which looks for the game provider in this list and would
    // subscribe nothing if the list were still empty.
    InitProviders();
    if (_config.IsAdjustOn) {
        ModulesLogger::Verbose(ELogTag::Analytics, "Initialize Adjust");
        _adjust = _config.Adjust;
        // The handler captures a raw pointer owned by _providers, so the subscription must not
        // outlive that provider. Without a game provider there is nobody to tell, and no
        // subscription is made.
        if (auto* firebase = AnalyticsExtensions::Get<AnalyticsProviderFirebaseGame>(GetProviders())) {
            _adjustSubscription = _adjust->SubscribeEvAttributionChanged(
                [firebase](std::string_view network, std::string_view campaign) {
                    // An empty campaign is replaced in both the log and the property, so the
                    // property reads "none"; an empty network is passed on as it is.
                    const std::string_view c = campaign.empty() ? std::string_view("none") : campaign;
                    ModulesLogger::Info(ELogTag::Analytics, "adjust network: " + std::string(network) +
                                                                ", campaign: " + std::string(c));
                    firebase->SetCustomProperty("adjust_network", network);
                    firebase->SetCustomProperty("adjust_campaign", c);
                });
        }
    }
    if (_config.IsFirebaseMarketingOn) {
        ModulesLogger::Verbose(ELogTag::Analytics, "Initialize Firebase");
        _firebaseMarketing = _config.FirebaseMarketing;
        _firebaseMarketing->Init(_config);
    }
}

// Builds the list aside and swaps it in whole, so a provider constructor that throws leaves the
// previous list in place. With every switch off the list is empty, which the lookups by type
// answer with null.
void AnalyticsManagerBase::InitProviders() {
    std::vector<std::unique_ptr<IAnalyticsProvider>> providers;
    if (_config.IsDtdOn) providers.push_back(std::make_unique<AnalyticsProviderDtd>(_config));
    if (_config.IsFirebaseGameEventsOn)
        providers.push_back(std::make_unique<AnalyticsProviderFirebaseGame>(_config));
    if (_config.IsDummyOn) {
        ModulesLogger::Dummy(ELogTag::Analytics, "Dummy initialized");
        providers.push_back(std::make_unique<Providers::AnalyticsProviderDummy>());
    }
    _providers = std::move(providers);
}

void AnalyticsManagerBase::SendBufferedEvents() {
    ForEach([](IAnalyticsProvider& p) { p.SendBufferedEvents(); });
    // Starts the count afresh, since the providers have just been told to send what they hold.
    _createdEventsCount = 0;
}

// Shared path for warnings and errors. Each has its own record, so logging an issue while an event
// is half built in _dto does not disturb that event. Issues do not add to _createdEventsCount.
void AnalyticsManagerBase::LogIssue(AnalyticsEventDto& dto, std::string_view eventName, std::string_view tag,
                                    std::string_view msg) {
    dto.StartNew(eventName);
    dto.AddParam("tag", tag);
    // The whole message goes out beside a shortened copy, so the cut loses nothing.
    dto.AddParam("msg2", msg);
    // Never cut inside a UTF-8 sequence.
    dto.AddParam("msg2_short", Common::Utils::Extensions::Utf8Prefix(msg, 100));
    ForEach([&dto](IAnalyticsProvider& p) { p.LogEvent(dto); });
}

void AnalyticsManagerBase::LogWarning(std::string_view tag, std::string_view msg) {
    LogIssue(_dtoWarning, EventNameWarning(), tag, msg);
}

void AnalyticsManagerBase::LogError(std::string_view tag, std::string_view msg) {
    LogIssue(_dtoError, EventNameError(), tag, msg);
}

void AnalyticsManagerBase::LogOnBoarding(int step, bool isLast) {
    ForEach([&](IAnalyticsProvider& p) { p.LogOnBoardStep(step, isLast); });
}

// Empty both when the provider is not installed and when it has no id yet to give.
std::optional<std::string> AnalyticsManagerBase::GetDtdUserId() const {
    const auto* dtd = AnalyticsExtensions::Get<AnalyticsProviderDtd>(GetProviders());
    return dtd ? dtd->UserId() : std::nullopt;
}

// Empty until Init has run with the attribution part switched on; after that the status is
// returned even if it is blank.
std::optional<std::string> AnalyticsManagerBase::GetAdjustStatus() const {
    return _adjust ? std::optional<std::string>(_adjust->GetStatus()) : std::nullopt;
}

void AnalyticsManagerBase::LogPayment(const Payments::PurchaseResult& purchaseResult) {
    using Payments::EStatus;
    // Restored purchases are left out whatever their status, so getting an old purchase back is
    // not reported as a new payment.
    if (purchaseResult.IsRestored) return;
    switch (purchaseResult.Status) {
    case EStatus::Succeed:
        // A purchase that succeeded but whose price could not be read is reported as unverified,
        // so no payment record with an unusable price reaches the revenue reports.
        if (purchaseResult.IsPriceGetError)
            LogPaymentUnVerified(purchaseResult.ProductId, "Xsolla price is null");
        else
            LogPaymentVerified(purchaseResult);
        return;
    case EStatus::Failed:
        LogPaymentUnVerified(purchaseResult.ProductId, "purchase failed " + Common::Utils::Extensions::ForLog(
                                                                                purchaseResult.Error, 200));
        return;
    case EStatus::Canceled:
    case EStatus::XsollaProcessing:
        return; // nothing was paid (yet)
    }
}

// Travels as an ordinary named event, so any persistent parameters of _dto go with it. Starting it
// drops an event being assembled in _dto but not yet sent.
void AnalyticsManagerBase::LogPaymentUnVerified(std::string_view productId, std::string_view issue) {
    _dto.StartNew("payment_unverified");
    _dto.AddParam("product", productId);
    _dto.AddParam("issue", issue);
    SendDtoToProviders();
    if (_firebaseMarketing) _firebaseMarketing->LogPaymentUnVerified();
}

void AnalyticsManagerBase::LogPaymentVerified(const Payments::PurchaseResult& purchaseResult) {
    // The whole result is passed on, so each provider picks its own fields and _dto is left
    // untouched.
    ForEach([&](IAnalyticsProvider& p) { p.LogPaymentVerified(purchaseResult); });
    if (_firebaseMarketing) _firebaseMarketing->LogPaymentVerified(purchaseResult);
    ++_createdEventsCount;
}

void AnalyticsManagerBase::LogAdPaid(const Ads::AdInfoPaid& adInfo) {
    // Impressions from Max skip only this provider; the game provider and the marketing part below
    // still get them. Providers are looked up by type here rather than through ForEach, so the
    // dummy hears of no impressions.
    if (adInfo.Platform != Ads::AdInfoPaid::EPlatform::Max) {
        if (auto* dtd = AnalyticsExtensions::Get<AnalyticsProviderDtd>(GetProviders()))
            dtd->LogAdImpression(adInfo);
    }
    if (auto* firebase = AnalyticsExtensions::Get<AnalyticsProviderFirebaseGame>(GetProviders()))
        firebase->LogAdImpression(adInfo);
    if (_firebaseMarketing) _firebaseMarketing->LogAdPaid(adInfo);
    // Adds one per impression, even when no service took it.
    ++_createdEventsCount;
}

// Sends _dto as it stands, so StartNew and the AddParam calls must come first. The record is not
// cleared: a second call would send the same event again. The count rises by one per event, not
// per provider, so three providers still add 1.
void AnalyticsManagerBase::SendDtoToProviders() {
    ForEach([this](IAnalyticsProvider& p) { p.LogEvent(_dto); });
    ++_createdEventsCount;
}

// One overload per value type, so providers receive a number or flag as such and not as text.
void AnalyticsManagerBase::SetCustomProperty(std::string_view name, std::string_view value) {
    ForEach([&](IAnalyticsProvider& p) { p.SetCustomProperty(name, value); });
}
void AnalyticsManagerBase::SetCustomProperty(std::string_view name, int value) {
    ForEach([&](IAnalyticsProvider& p) { p.SetCustomProperty(name, value); });
}
void AnalyticsManagerBase::SetCustomProperty(std::string_view name, float value) {
    ForEach([&](IAnalyticsProvider& p) { p.SetCustomProperty(name, value); });
}
void AnalyticsManagerBase::SetCustomProperty(std::string_view name, bool value) {
    ForEach([&](IAnalyticsProvider& p) { p.SetCustomProperty(name, value); });
}

// Goes to the marketing part alone. When that part is off the event is dropped silently, and it is
// not counted in either case.
void AnalyticsManagerBase::SendCustomFirebaseEvent(std::string_view eventName) {
    if (_firebaseMarketing) _firebaseMarketing->SendCustomEvent(eventName);
}

} // namespace KestroModules::Analytics
