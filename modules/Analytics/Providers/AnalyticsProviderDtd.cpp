/*
 * Passes analytics calls on to the SDK object taken from the configuration, converting values and
 * event parameters to the SDK's types. The constructor initializes the SDK before it makes any
 * other call on it, then asks for the user id, which the callback puts in a box that UserId reads
 * under the same lock. LogEvent refills one parameter list held by the provider, so calls to it
 * must not overlap.
 */
#include "modules/Analytics/Providers/AnalyticsProviderDtd.h"

#include "modules/Ads/AdInfoPaid.h"
#include "modules/Analytics/AnalyticsEventDto.h"
#include "modules/Analytics/AnalyticsExtensions.h"
#include "modules/Analytics/AnalyticsManagerConfig.h"
#include "modules/Analytics/Sdk/IDtdSdk.h"
#include "modules/Common/Logs/ModulesLogger.h"
#include "modules/Payments/PurchaseResult.h"

#include <fmt/format.h>
#include <stdexcept>

namespace KestroModules::Analytics::Providers {

using Common::Logs::ELogTag;
using Common::Logs::ModulesLogger;
using Sdk::SdkParam;

namespace {
void Say(const std::string& text) {
    ModulesLogger::Verbose(ELogTag::Analytics, text);
}
} // namespace

AnalyticsProviderDtd::AnalyticsProviderDtd(const AnalyticsManagerConfig& config) : _sdk(config.DtdSdk) {
    if (!_sdk) throw std::logic_error("the first analytics service is on but its SDK is not given");
    const int level = AnalyticsExtensions::ToDtd(config.DtdLogLevel);
    _sdk->Initialize(config.DtdAppKey, level, true);
    if (config.IsTester) {
        Say("[DTD] Set tester");
        _sdk->SetTester();
    }
    _sdk->SetLogLevel(level);
    // The callback holds its own reference to the box and none to the provider, so an id that
    // arrives after the provider is gone still has a place to go.
    _sdk->GetUserId([box = _userId](std::string id) {
        std::lock_guard lock(box->Mutex);
        box->Id = std::move(id);
    });
}

std::optional<std::string> AnalyticsProviderDtd::UserId() const {
    std::lock_guard lock(_userId->Mutex);
    return _userId->Id;
}

void AnalyticsProviderDtd::SetCustomProperty(std::string_view name, std::string_view value) {
    Say(fmt::format("[DTD] Set prop: {}, {}", name, value));
    _sdk->SetUserProperty(SdkParam::Of(name, value));
}
void AnalyticsProviderDtd::SetCustomProperty(std::string_view name, int value) {
    Say(fmt::format("[DTD] Set prop: {}, {}", name, value));
    // The cast picks the overload: a plain int converts equally well to std::int64_t, double and
    // bool, so the call would be ambiguous without it.
    _sdk->SetUserProperty(SdkParam::Of(name, static_cast<std::int64_t>(value)));
}
void AnalyticsProviderDtd::SetCustomProperty(std::string_view name, float value) {
    Say(fmt::format("[DTD] Set prop: {}, {}", name, value));
    _sdk->SetUserProperty(SdkParam::Of(name, static_cast<double>(value)));
}
void AnalyticsProviderDtd::SetCustomProperty(std::string_view name, bool value) {
    Say(fmt::format("[DTD] Set prop: {}, {}", name, value ? "True" : "False"));
    _sdk->SetUserProperty(SdkParam::Of(name, value));
}

void AnalyticsProviderDtd::LogEvent(const AnalyticsEventDto& dto) {
    if (dto.ParamsCount() == 0) {
        _sdk->CustomEvent(dto.Name(), {});
        return;
    }
    // Clearing keeps the capacity for this event and drops entries left by an earlier one, even
    // one that ended in the throw below. The new entries view text held by dto, so they serve only
    // for the CustomEvent call that follows.
    _params.clear();
    using T = AnalyticsEventDto::EParamType;
    for (int i = 0; i < dto.ParamsCount(); ++i) {
        const std::string_view name = dto.ParamsNames[i];
        switch (dto.ParamsTypes[i]) {
        case T::Int:
            _params.push_back(SdkParam::Of(name, static_cast<std::int64_t>(dto.ParamsInts[i])));
            break;
        case T::Float:
            _params.push_back(SdkParam::Of(name, static_cast<double>(dto.ParamsFloats[i])));
            break;
        case T::Bool:
            _params.push_back(SdkParam::Of(name, static_cast<bool>(dto.ParamsBools[i])));
            break;
        case T::String: {
            const auto& s = dto.ParamsStrings[i];
            // A missing string is sent as an empty one, so the parameter keeps its place in the
            // list.
            _params.push_back(SdkParam::Of(name, s ? std::string_view(*s) : std::string_view()));
            break;
        }
        default:
            throw std::out_of_range("analytics parameter type out of range");
        }
    }
    Say("[DTD] Send event: " + dto.Name());
    _sdk->CustomEvent(dto.Name(), _params);
}

void AnalyticsProviderDtd::LogPaymentVerified(const Payments::PurchaseResult& p) {
    Say("[DTD] Send purchase result: " + p.ToString());
    // The text made by value_or is a temporary that lives to the end of this statement, long
    // enough for the call.
    _sdk->RealCurrencyPayment(p.TransactionId.value_or(""), p.LocalizedPrice, p.ProductId,
                              p.LocalizedCurrencyISO);
}

void AnalyticsProviderDtd::LogAdImpression(const Ads::AdInfoPaid& ad) {
    _sdk->AdImpression(ad.Network, ad.Revenue, ad.Placement, ad.AdIdentifier);
}

void AnalyticsProviderDtd::LogOnBoardStep(int step, bool isLast) {
    Say(fmt::format("[DTD] Send onBoard: {}", step));
    // Step 0 is tested first: (0, true) gives -1, (7, true) gives -2 and (7, false) gives 7.
    _sdk->Tutorial(step == 0 ? -1 : isLast ? -2 : step);
}

void AnalyticsProviderDtd::SendBufferedEvents() {
    Say("[DTD] Force Send Buffered Events");
    _sdk->SendBufferedEvents();
}

} // namespace KestroModules::Analytics::Providers
