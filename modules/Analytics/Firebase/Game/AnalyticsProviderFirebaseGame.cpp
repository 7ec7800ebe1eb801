/*
 * Translates the manager's calls into events and user properties of the Firebase SDK. Each logging
 * method rebuilds the single _eventData record and ends in TrySendEvent, while each property
 * setter formats its value as text and ends in SetProperty. Both of these ask the gate whether to
 * call the SDK now or to cache. Because the record is shared, one event must be handed over before
 * the next is started.
 */
#include "modules/Analytics/Firebase/Game/AnalyticsProviderFirebaseGame.h"

#include "engine/Preferences.h"
#include "engine/Version.h"
#include "modules/Ads/AdInfoPaid.h"
#include "modules/Analytics/AnalyticsEventDto.h"
#include "modules/Analytics/AnalyticsManagerConfig.h"
#include "modules/Analytics/Firebase/Common/FirebaseInitializer.h"
#include "modules/Analytics/Sdk/IFirebaseSdk.h"
#include "modules/Common/Logs/ModulesLogger.h"
#include "modules/Payments/PurchaseResult.h"

#include <fmt/format.h>
#include <stdexcept>

namespace KestroModules::Analytics::Firebase::Game {

using KestroModules::Common::Logs::ELogTag;
using KestroModules::Common::Logs::ModulesLogger;

namespace {
void Verbose(const std::string& text) {
    ModulesLogger::Verbose(ELogTag::Analytics, text);
}
} // namespace

AnalyticsProviderFirebaseGame::AnalyticsProviderFirebaseGame(const AnalyticsManagerConfig& config) {
    // Checked first because the initializer is dereferenced below, before the gate makes its own
    // check.
    if (!config.FirebaseInit)
        throw std::logic_error("the second analytics service is on but its SDK is not given");
    Engine::Preferences& prefs = config.Prefs ? *config.Prefs : Engine::Preferences::Default();
    _autoDataSender.emplace(config.FirebaseInit->Sdk(), prefs, config.DeviceBridge,
                            config.AppVersion.empty() ? std::string(Engine::AppVersion) : config.AppVersion);
    // The tester flag only adds a log line in this class: events and properties still take the
    // normal path, unlike in AnalyticsFirebaseMarketingBase.
    if (config.IsTester) ModulesLogger::Info(ELogTag::Analytics, "[Firebase Game] Set tester");
    _autoDataSender->Send(config);
    _gate.Open(config.FirebaseInit, "[Firebase Game] Initialized");
}

// The text in shown goes to the log alone, and value is what is sent or cached. They differ for a
// bool: true is sent as "true" but logged as "True".
void AnalyticsProviderFirebaseGame::SetProperty(std::string_view name, std::string_view value,
                                                std::string_view shown) {
    if (_gate.IsReady()) {
        Verbose(fmt::format("[Firebase Game] Prop has been set: {}, {}", name, shown));
        _gate.Initializer().Sdk().SetUserProperty(name, value);
    } else {
        Verbose(fmt::format("[Firebase Game] Prop has been cached: {}, {}", name, shown));
        // CacheProperty keeps one value per name, so setting a property to 1 and then 2 before
        // readiness replays only 2.
        _gate.Buffer()->CacheProperty(name, value);
    }
}

void AnalyticsProviderFirebaseGame::SetCustomProperty(std::string_view name, std::string_view value) {
    SetProperty(name, value, value);
}
void AnalyticsProviderFirebaseGame::SetCustomProperty(std::string_view name, int value) {
    // Properties reach the SDK as text, so numbers are formatted here; an int of 7 is sent as "7".
    const auto text = fmt::format("{}", value);
    SetProperty(name, text, text);
}
void AnalyticsProviderFirebaseGame::SetCustomProperty(std::string_view name, float value) {
    const auto text = fmt::format("{}", value);
    SetProperty(name, text, text);
}
void AnalyticsProviderFirebaseGame::SetCustomProperty(std::string_view name, bool value) {
    SetProperty(name, value ? "true" : "false", value ? "True" : "False");
}

// Copies the record's parameters in order, using the type at each index to pick which of the
// parallel arrays to read. An unknown type throws before TrySendEvent, so a half-built event is
// not sent, and the next StartNew discards it.
void AnalyticsProviderFirebaseGame::LogEvent(const AnalyticsEventDto& dto) {
    _eventData.StartNew(dto.Name());
    using T = AnalyticsEventDto::EParamType;
    for (int i = 0; i < dto.ParamsCount(); ++i) {
        const std::string& name = dto.ParamsNames[i];
        switch (dto.ParamsTypes[i]) {
        case T::Int:
            _eventData.AddParam(name, dto.ParamsInts[i]);
            break;
        case T::Float:
            // Widening keeps the float's exact value, so 0.1f arrives as about 0.100000001 and not
            // as the double 0.1.
            _eventData.AddParam(name, static_cast<double>(dto.ParamsFloats[i]));
            break;
        case T::Bool:
            // The cast selects the bool overload of AddParam, which stores the text "true" or
            // "false" and not a number.
            _eventData.AddParam(name, static_cast<bool>(dto.ParamsBools[i]));
            break;
        case T::String:
            // A missing string is sent as empty text, so the parameter itself is still present.
            // The temporary lives until AddParam returns, and by then Param::Set has copied the
            // text.
            _eventData.AddParam(name, std::string_view(dto.ParamsStrings[i].value_or("")));
            break;
        default:
            throw std::out_of_range("analytics parameter type out of range");
        }
    }
    TrySendEvent();
}

void AnalyticsProviderFirebaseGame::TrySendEvent() {
    if (_gate.IsReady()) {
        Verbose("[Firebase Game] Send event: " + _eventData.Name());
        _eventData.ReportEvent(_gate.Initializer().Sdk());
    } else {
        Verbose("[Firebase Game] Cache event: " + _eventData.Name());
        // The buffer stores its own copy, so the next StartNew cannot alter a waiting event.
        _gate.Buffer()->CacheEvent(_eventData);
    }
}

void AnalyticsProviderFirebaseGame::LogPaymentVerified(const Payments::PurchaseResult& p) {
    _eventData.StartNew("payment_verified");
    // A purchase without a transaction id is still logged, with an empty payment_id.
    _eventData.AddParam("payment_id", std::string_view(p.TransactionId.value_or("")));
    _eventData.AddParam("product_id", std::string_view(p.ProductId));
    _eventData.AddParam("localized_price", p.LocalizedPrice);
    _eventData.AddParam("currency_iso", std::string_view(p.LocalizedCurrencyISO));
    TrySendEvent();
}

void AnalyticsProviderFirebaseGame::LogAdImpression(const Ads::AdInfoPaid& ad) {
    _eventData.StartNew("ad_paid");
    _eventData.AddParam("network", std::string_view(ad.Network));
    _eventData.AddParam("id", std::string_view(ad.AdIdentifier));
    _eventData.AddParam("placement", std::string_view(ad.Placement));
    _eventData.AddParam("usd_revenue", ad.Revenue);
    TrySendEvent();
}

// The second argument is ignored, so the last step is sent in the same form as the others, with
// its number alone.
void AnalyticsProviderFirebaseGame::LogOnBoardStep(int step, bool) {
    _eventData.StartNew("on_board");
    _eventData.AddParam("step", step);
    TrySendEvent();
}

} // namespace KestroModules::Analytics::Firebase::Game
