#pragma once
#include "modules/Analytics/Sdk/IDtdSdk.h"
#include "modules/Analytics/Sdk/IFirebaseSdk.h"

#include <fmt/format.h>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace ModulesTests {

using KestroModules::Analytics::Sdk::SdkParam;

// "name=value" for each parameter, typed: 2 (int), 2.5d (double), true (bool), "text" (string).
inline std::string Render(std::span<const SdkParam> params) {
    std::string out;
    for (const auto& p : params) {
        if (!out.empty()) out += ",";
        out += std::string(p.Name) + "=";
        switch (p.Type) {
        case SdkParam::EType::Int:
            out += std::to_string(p.Int);
            break;
        case SdkParam::EType::Double:
            out += fmt::format("{}d", p.Double);
            break;
        case SdkParam::EType::Bool:
            out += p.Bool ? "true" : "false";
            break;
        case SdkParam::EType::String:
            out += "\"" + std::string(p.String) + "\"";
            break;
        }
    }
    return out;
}

// Records every call as one line; keeps the user-id callback for the test to fire.
class FakeDtdSdk final : public KestroModules::Analytics::Sdk::IDtdSdk {
public:
    std::vector<std::string> Calls;
    std::vector<std::string>* Trace = nullptr; // also here, when set
    std::function<void(std::string)> UserIdCallback;

    void Initialize(std::string_view appKey, int logLevel, bool trackingOn) override {
        Key = std::string(appKey);
        Say(fmt::format("init level={} tracking={}", logLevel, trackingOn));
    }
    void SetLogLevel(int logLevel) override { Say(fmt::format("log_level {}", logLevel)); }
    void SetTester() override { Say("tester"); }
    void SetUserProperty(const SdkParam& p) override { Say("prop " + Render(std::span(&p, 1))); }
    void CustomEvent(std::string_view name, std::span<const SdkParam> params) override {
        Say("event " + std::string(name) + " [" + Render(params) + "]");
    }
    void RealCurrencyPayment(std::string_view tx, double price, std::string_view product,
                             std::string_view currency) override {
        Say(fmt::format("payment {} {} {} {}", tx, price, product, currency));
    }
    void AdImpression(std::string_view network, double revenue, std::string_view placement,
                      std::string_view unit) override {
        Say(fmt::format("ad {} {} {} {}", network, revenue, placement, unit));
    }
    void Tutorial(int step) override { Say(fmt::format("tutorial {}", step)); }
    void SendBufferedEvents() override { Say("flush"); }
    void GetUserId(std::function<void(std::string)> callback) override {
        Say("get_user_id");
        UserIdCallback = std::move(callback);
    }
    std::string Key;

private:
    void Say(std::string line) {
        if (Trace) Trace->push_back("dtd: " + line);
        Calls.push_back(std::move(line));
    }
};

// Records every call; answers the dependency check when the test says.
class FakeFirebaseSdk final : public KestroModules::Analytics::Sdk::IFirebaseSdk {
public:
    std::vector<std::string> Calls;
    std::function<void(std::string)> PendingCheck;
    int Checks = 0;

    void CheckAndFixDependenciesAsync(std::function<void(std::string status)> done) override {
        ++Checks;
        PendingCheck = std::move(done);
    }
    void Answer(const std::string& status) {
        auto done = std::move(PendingCheck);
        PendingCheck = nullptr;
        if (done) done(status);
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override {
        Calls.push_back(fmt::format("collection {}", enabled));
    }
    void LogEvent(std::string_view name, std::span<const SdkParam> params) override {
        Calls.push_back("event " + std::string(name) + " [" + Render(params) + "]");
    }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        Calls.push_back("prop " + std::string(name) + "=" + std::string(value));
    }
};

} // namespace ModulesTests
