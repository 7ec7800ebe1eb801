/*
 * Records SDK calls instead of sending them: each method builds a JSON object whose "call" entry
 * names the operation, and Record logs that name and appends the object to the file. GetUserId
 * also makes up an id and delivers it from a thread of its own, which touches only the callback
 * and the id, so file writing stays on the calling threads.
 */
#include "modules/Analytics/Sdk/DtdSdkDesktop.h"

#include "modules/Common/Logs/ModulesLogger.h"

#include <random>

namespace KestroModules::Analytics::Sdk {

using Common::Logs::ELogTag;
using Common::Logs::ModulesLogger;

// The string case leaves the switch for the final return, which copies the viewed text so that the
// JSON value owns it.
nlohmann::json ToJson(const SdkParam& p) {
    switch (p.Type) {
    case SdkParam::EType::Int:
        return p.Int;
    case SdkParam::EType::Double:
        return p.Double;
    case SdkParam::EType::Bool:
        return p.Bool;
    case SdkParam::EType::String:
        break;
    }
    return std::string(p.String);
}

DtdSdkDesktop::DtdSdkDesktop(std::filesystem::path file) : _out(std::move(file)) {}

DtdSdkDesktop::~DtdSdkDesktop() = default; // joins the user-id thread

// The line must be a JSON object, since value() throws on other types. The log gets only the call
// name, the file the whole line.
void DtdSdkDesktop::Record(nlohmann::json line) {
    ModulesLogger::Verbose(ELogTag::Analytics, "[DTD stand-in] " + line.value("call", std::string()));
    _out.Append(line);
}

void DtdSdkDesktop::Initialize(std::string_view appKey, int logLevel, bool trackingOn) {
    // The key is a secret of the build: only whether one was given is kept.
    Record({{"call", "initialize"},
            {"has_app_key", !appKey.empty()},
            {"log_level", logLevel},
            {"tracking", trackingOn}});
}

void DtdSdkDesktop::SetLogLevel(int logLevel) {
    Record({{"call", "set_log_level"}, {"log_level", logLevel}});
}

void DtdSdkDesktop::SetTester() {
    Record({{"call", "set_tester"}});
}

void DtdSdkDesktop::SetUserProperty(const SdkParam& property) {
    Record({{"call", "user_property"}, {"name", std::string(property.Name)}, {"value", ToJson(property)}});
}

void DtdSdkDesktop::CustomEvent(std::string_view name, std::span<const SdkParam> params) {
    nlohmann::json p = nlohmann::json::array();
    // Each parameter becomes a two-element array, such as ["level", 3]. An array of these keeps
    // the order and any repeated names, which an object would not.
    for (const auto& param : params)
        p.push_back({std::string(param.Name), ToJson(param)});
    Record({{"call", "custom_event"}, {"name", std::string(name)}, {"params", std::move(p)}});
}

void DtdSdkDesktop::RealCurrencyPayment(std::string_view transactionId, double price,
                                        std::string_view productId, std::string_view currencyIso) {
    Record({{"call", "real_currency_payment"},
            {"transaction_id", std::string(transactionId)},
            {"price", price},
            {"product_id", std::string(productId)},
            {"currency", std::string(currencyIso)}});
}

void DtdSdkDesktop::AdImpression(std::string_view network, double revenue, std::string_view placement,
                                 std::string_view unit) {
    Record({{"call", "ad_impression"},
            {"network", std::string(network)},
            {"revenue", revenue},
            {"placement", std::string(placement)},
            {"unit", std::string(unit)}});
}

void DtdSdkDesktop::Tutorial(int step) {
    Record({{"call", "tutorial"}, {"step", step}});
}

void DtdSdkDesktop::SendBufferedEvents() {
    Record({{"call", "send_buffered_events"}});
}

void DtdSdkDesktop::GetUserId(std::function<void(std::string)> callback) {
    Record({{"call", "get_user_id"}});
    std::random_device rd;
    // Made afresh on each call and not stored: draws of 12 and 345 give "desktop-12345".
    const auto id = "desktop-" + std::to_string(rd()) + std::to_string(rd());
    // Assigning over a jthread that is still running joins it first, so a second request waits for
    // the first callback to end. The id is captured by copy because this method may return before
    // the thread reads it.
    _userIdThread = std::jthread([cb = std::move(callback), id] {
        if (cb) cb(id);
    });
}

} // namespace KestroModules::Analytics::Sdk
