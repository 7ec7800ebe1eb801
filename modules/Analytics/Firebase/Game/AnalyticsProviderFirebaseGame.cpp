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

AnalyticsProviderFirebaseGame::AnalyticsProviderFirebaseGame(const AnalyticsManagerConfig& config)
    : _initializer(config.FirebaseInit) {
    if (!_initializer) throw std::logic_error("the second analytics service is on but its SDK is not given");
    Engine::Preferences& prefs = config.Prefs ? *config.Prefs : Engine::Preferences::Default();
    _autoDataSender.emplace(_initializer->Sdk(), prefs, config.DeviceBridge,
                            config.AppVersion.empty() ? std::string(Engine::AppVersion) : config.AppVersion);
    _sendBuffer = std::make_unique<Components::DataSendBuffer>();
    if (config.IsTester) ModulesLogger::Info(ELogTag::Analytics, "[Firebase Game] Set tester");
    _autoDataSender->Send(config);
    if (!_initializer->IsInitialized()) {
        _subscription = _initializer->SubscribeEvInitialized([this] { OnInitialized(); });
        _initializer->Init();
    } else {
        Verbose("[Firebase Game] Initialized");
        _isInitialized = true;
    }
}

AnalyticsProviderFirebaseGame::~AnalyticsProviderFirebaseGame() {
    if (_subscription) _initializer->UnsubscribeEvInitialized(_subscription);
}

void AnalyticsProviderFirebaseGame::OnInitialized() {
    Verbose("[Firebase Game] Initialized");
    _isInitialized = true;
    if (_sendBuffer) {
        _sendBuffer->SendCached(_initializer->Sdk());
        _sendBuffer->Dispose();
        _sendBuffer.reset();
    }
}

void AnalyticsProviderFirebaseGame::SetProperty(std::string_view name, std::string_view value,
                                                std::string_view shown) {
    if (_isInitialized) {
        Verbose(fmt::format("[Firebase Game] Prop has been set: {}, {}", name, shown));
        _initializer->Sdk().SetUserProperty(name, value);
    } else {
        Verbose(fmt::format("[Firebase Game] Prop has been cached: {}, {}", name, shown));
        _sendBuffer->CacheProperty(name, value);
    }
}

void AnalyticsProviderFirebaseGame::SetCustomProperty(std::string_view name, std::string_view value) {
    SetProperty(name, value, value);
}
void AnalyticsProviderFirebaseGame::SetCustomProperty(std::string_view name, int value) {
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
            _eventData.AddParam(name, static_cast<double>(dto.ParamsFloats[i]));
            break;
        case T::Bool:
            _eventData.AddParam(name, static_cast<bool>(dto.ParamsBools[i]));
            break;
        case T::String:
            _eventData.AddParam(name, std::string_view(dto.ParamsStrings[i].value_or("")));
            break;
        default:
            throw std::out_of_range("analytics parameter type out of range");
        }
    }
    TrySendEvent();
}

void AnalyticsProviderFirebaseGame::TrySendEvent() {
    if (_isInitialized) {
        Verbose("[Firebase Game] Send event: " + _eventData.Name());
        _eventData.ReportEvent(_initializer->Sdk());
    } else {
        Verbose("[Firebase Game] Cache event: " + _eventData.Name());
        _sendBuffer->CacheEvent(_eventData);
    }
}

void AnalyticsProviderFirebaseGame::LogPaymentVerified(const Payments::PurchaseResult& p) {
    _eventData.StartNew("payment_verified");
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

void AnalyticsProviderFirebaseGame::LogOnBoardStep(int step, bool) {
    _eventData.StartNew("on_board");
    _eventData.AddParam("step", step);
    TrySendEvent();
}

} // namespace KestroModules::Analytics::Firebase::Game
