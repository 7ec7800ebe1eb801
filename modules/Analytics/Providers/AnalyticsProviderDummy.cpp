/*
 * Turns properties, events, payments, ad impressions and onboarding steps into text and hands it
 * to the logger's Dummy event, which is raised at any log level. Most calls format their text on
 * the spot; LogEvent builds a multi-line text in a string whose storage is kept between events.
 */
#include "modules/Analytics/Providers/AnalyticsProviderDummy.h"

#include "modules/Ads/AdInfoPaid.h"
#include "modules/Analytics/AnalyticsEventDto.h"
#include "modules/Common/Logs/ModulesLogger.h"
#include "modules/Payments/PurchaseResult.h"

#include <fmt/format.h>
#include <iterator>

namespace KestroModules::Analytics::Providers {

using Common::Logs::ELogTag;
using Common::Logs::ModulesLogger;

namespace {
void Say(std::string_view text) {
    ModulesLogger::Dummy(ELogTag::Analytics, text);
}
const char* BoolText(bool v) {
    return v ? "True" : "False";
}
} // namespace

void AnalyticsProviderDummy::SetCustomProperty(std::string_view name, std::string_view value) {
    Say(fmt::format("[Dummy] Prop {}:{}", name, value));
}
void AnalyticsProviderDummy::SetCustomProperty(std::string_view name, int value) {
    Say(fmt::format("[Dummy] Prop {}:{}", name, value));
}
void AnalyticsProviderDummy::SetCustomProperty(std::string_view name, float value) {
    Say(fmt::format("[Dummy] Prop {}:{}", name, value));
}
void AnalyticsProviderDummy::SetCustomProperty(std::string_view name, bool value) {
    Say(fmt::format("[Dummy] Prop {}:{}", name, BoolText(value)));
}

void AnalyticsProviderDummy::LogEvent(const AnalyticsEventDto& dto) {
    // Borrowed, not shared: an event logged while this one is said builds its own text.
    std::string text = std::move(_text);
    text.assign("[Dummy] Event ");
    text += dto.Name();
    // The inserter refers to the string itself, not to a position in it, so it stays valid while
    // += appends and the storage grows.
    const auto out = std::back_inserter(text);
    using T = AnalyticsEventDto::EParamType;
    // An event "Start" with an Int level of 3 and a Bool win gives the first line, then "level: 3"
    // and "win: True".
    for (int i = 0; i < dto.ParamsCount(); ++i) {
        text += '\n';
        text += dto.ParamsNames[i];
        text += ": ";
        switch (dto.ParamsTypes[i]) {
        case T::Int:
            fmt::format_to(out, "{}", dto.ParamsInts[i]);
            break;
        case T::Float:
            fmt::format_to(out, "{}", dto.ParamsFloats[i]);
            break;
        case T::Bool:
            text += BoolText(dto.ParamsBools[i]);
            break;
        // A missing string leaves nothing after the colon, and the parameter's name is still
        // shown.
        case T::String:
            if (const auto& s = dto.ParamsStrings[i]) text += *s;
            break;
        }
    }
    Say(text);
    // Gives the grown storage back for the next event. If a nested event left its own text there,
    // this one replaces it.
    _text = std::move(text);
}

void AnalyticsProviderDummy::LogPaymentVerified(const Payments::PurchaseResult& p) {
    Say("[Dummy] Event payment\nproductId: " + p.ProductId + "\ntransactionId: " +
        p.TransactionId.value_or("") + fmt::format("\nlocalizedPrice: {}", p.LocalizedPrice) +
        "\nisoCurrencyCode: " + p.LocalizedCurrencyISO);
}

void AnalyticsProviderDummy::LogAdImpression(const Ads::AdInfoPaid& adInfo) {
    Say("[Dummy] Log Ad Impression: " + adInfo.ToString());
}

void AnalyticsProviderDummy::LogOnBoardStep(int step, bool isLast) {
    // The last step wins over its number: (0, true) gives the ended text. Both arms are
    // std::string so that the conditional has one type.
    Say(isLast ? std::string("[Dummy] on_board_ended") : fmt::format("[Dummy] on_board_step {}", step));
}

} // namespace KestroModules::Analytics::Providers
