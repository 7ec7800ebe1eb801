/*
 * Checks how country and language are settled at a start: a stored country first, then the web
 * service's answer, then the device's own region. Each start begins a detection and then runs
 * frames until the wait for it ends. The preferences outlive a single manager, so building a
 * second one on them stands for the next start. The last tests cover percent formatting and locale
 * names.
 */
#include "modules/Cultures/CulturesManager.h"

#include "engine/Preferences.h"
#include "tests/modules/support/ModulesTestSupport.h"
#include "tests/modules/support/ScriptedEndpoint.h"

#include <gtest/gtest.h>

using namespace KestroModules::Cultures;
using namespace ModulesTests;

namespace {

class CulturesManagerTest : public ::testing::Test {
protected:
    // One start: detection with the given time-out, waited to its end.
    std::unique_ptr<CulturesManager> Start(std::string baseUrl, float timeout = 3.f) {
        // The device is set to pt and br, so a country of br in these tests means that the
        // fallback was taken.
        auto m = std::make_unique<CulturesManager>(prefs.Prefs, std::move(baseUrl), DeviceLocale{"pt", "br"});
        m->BeginDetection(timeout);
        const auto wait = m->WaitDetectionEndAsync({});
        clock.RunUntilDone(wait);
        return m;
    }

    LogRecorder log;
    FrameClock clock;
    TempPrefs prefs;
    ScriptedEndpoint endpoint{"GET", "/v1/ip/country.json"};
};

TEST_F(CulturesManagerTest, CountryFromStoredStateAndServiceAnswer) {
    struct Case {
        const char* Name;
        std::optional<std::string> Stored;
        ScriptedEndpoint::Answer Answer;
        std::string Country;
        // No value means that the key must be absent afterwards: a fallback is not stored, so a
        // later start can still take the service's answer.
        std::optional<std::string> StoredAfter;
    };
    // Only a country of two ASCII letters is taken, and it is kept in lower case: DE becomes de,
    // while DEU, D1 and Dé lead to br. A 500 is a failure even with a valid body. The true in the
    // last row makes the answer come too late.
    const Case cases[] = {
        {"answer upper case", std::nullopt, {200, R"({"country":"DE"})"}, "de", "de"},
        {"stored wins", "fr", {200, R"({"country":"DE"})"}, "fr", "fr"},
        {"failure status", std::nullopt, {500, R"({"country":"DE"})"}, "br", std::nullopt},
        {"not json", std::nullopt, {200, "<html>"}, "br", std::nullopt},
        {"json array", std::nullopt, {200, R"(["DE"])"}, "br", std::nullopt},
        {"no country", std::nullopt, {200, R"({"ip":"1.2.3.4"})"}, "br", std::nullopt},
        {"empty country", std::nullopt, {200, R"({"country":""})"}, "br", std::nullopt},
        {"number", std::nullopt, {200, R"({"country":49})"}, "br", std::nullopt},
        {"three letters", std::nullopt, {200, R"({"country":"DEU"})"}, "br", std::nullopt},
        {"not letters", std::nullopt, {200, R"({"country":"D1"})"}, "br", std::nullopt},
        {"not ascii", std::nullopt, {200, R"({"country":"Dé"})"}, "br", std::nullopt},
        {"slower than the time-out", std::nullopt, {200, R"({"country":"DE"})", true}, "br", std::nullopt},
    };
    for (const auto& c : cases) {
        // A server of its own: a request of the case before that is still on its way counts there.
        ScriptedEndpoint endpoint{"GET", "/v1/ip/country.json"};
        // Without this, the de stored by the first row would win in the rows after it.
        prefs.Prefs.DeleteAll();
        if (c.Stored) prefs.Prefs.SetString(CulturesManager::PP_COUNTRY_KEY, *c.Stored);
        endpoint.Set(c.Answer);
        log.Clear();
        const int hits = endpoint.Hits();
        const auto m = Start(endpoint.BaseUrl(), 0.5f);
        EXPECT_EQ(m->Country(), c.Country) << c.Name;
        EXPECT_EQ(prefs.Prefs.HasKey(CulturesManager::PP_COUNTRY_KEY), c.StoredAfter.has_value()) << c.Name;
        if (c.StoredAfter) {
            EXPECT_EQ(prefs.Prefs.GetString(CulturesManager::PP_COUNTRY_KEY), *c.StoredAfter);
        }
        const bool fellBack = !c.Stored && !c.StoredAfter;
        EXPECT_EQ(log.Has("Retrieved country info from service is null, use system instead"), fellBack)
            << c.Name;
        EXPECT_EQ(log.Has("Get country from player prefs"), c.Stored.has_value()) << c.Name;
        // With a stored country the wait does not depend on the answer, so the request may not
        // have arrived yet and is not counted here.
        if (!c.Stored) {
            EXPECT_EQ(endpoint.Hits(), hits + 1) << c.Name;
        }
    }
}

TEST_F(CulturesManagerTest, StoredCountryStillSendsTheRequestAtTheNextStart) {
    endpoint.Set({200, R"({"country":"DE"})"});
    EXPECT_EQ(Start(endpoint.BaseUrl())->Country(), "de");
    endpoint.Set({200, R"({"country":"US"})"});
    auto second = Start(endpoint.BaseUrl());
    EXPECT_EQ(second->Country(), "de");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The second start did not wait for its request, so frames are run until it arrives, for at
    // most 5 s of real time. The manager is held in a variable to stay alive meanwhile.
    while (endpoint.Hits() < 2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        clock.Frame();
    }
    EXPECT_EQ(endpoint.Hits(), 2);
}

TEST_F(CulturesManagerTest, EmptyBaseAddressFallsBackAtOnce) {
    const auto m = Start("");
    EXPECT_EQ(m->Country(), "br");
    EXPECT_TRUE(
        log.Has("[AddressRefusedError] url: country.json, Msg: the address has no https:// base (is the "
                "base address setting empty?)"));
    EXPECT_EQ(endpoint.Hits(), 0);
}

TEST_F(CulturesManagerTest, LanguageIsTheDevicesUnlessForced) {
    endpoint.Set({200, R"({"country":"DE"})"});
    auto first = Start(endpoint.BaseUrl());
    EXPECT_EQ(first->Lang(), "pt");
    EXPECT_EQ(prefs.Prefs.GetString(CulturesManager::PP_CURRENT_LANG_KEY), "pt");
    EXPECT_FALSE(first->IsLangForced());
    EXPECT_TRUE(log.Has("Country: de, Lang: pt"));
    first->ForceLang("ru");
    EXPECT_EQ(first->Lang(), "ru");
    EXPECT_EQ(prefs.Prefs.GetInt(CulturesManager::PP_IS_LANG_FORCED), 1);
    // A new manager on the same preferences finds both the forced flag and the language ru, so the
    // device's pt no longer counts.
    auto second = Start(endpoint.BaseUrl());
    EXPECT_EQ(second->Lang(), "ru");
    EXPECT_TRUE(second->IsLangForced());
}

TEST_F(CulturesManagerTest, ProgressRunsFromZeroToOne) {
    endpoint.Set({200, R"({"country":"DE"})"});
    CulturesManager m(prefs.Prefs, endpoint.BaseUrl(), DeviceLocale{"en", "us"});
    m.BeginDetection(3.f);
    std::vector<float> seen;
    const auto wait = m.WaitDetectionEndAsync([&](float v) { seen.push_back(v); });
    clock.RunUntilDone(wait);
    // The closing 1 may come after the wait has ended, so a few more frames are run before the
    // last value is checked.
    clock.Run(0.3);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front(), 0.f);
    EXPECT_EQ(seen.back(), 1.f);
}

TEST(CultureInfo, PercentHasNoSpaceBeforeTheSign) {
    const CultureInfo culture;
    EXPECT_EQ(culture.FormatPercent(0.5), "50%");
    EXPECT_EQ(culture.FormatPercent(-0.5), "-50%");
    // 65.4 is rounded to no decimals by default; the second argument sets their number, so 12.345
    // gives 12.3.
    EXPECT_EQ(culture.FormatPercent(0.654), "65%");
    EXPECT_EQ(culture.FormatPercent(0.12345, 1), "12.3%");
}

TEST(DeviceLocale, ParsesLocaleNames) {
    struct Case {
        const char* Name;
        const char* Lang;
        const char* Region;
    };
    // Either separator works, the part after the dot is dropped and the region is put in lower
    // case. C and POSIX name no language, so both fields stay empty.
    const Case cases[] = {{"de_AT.UTF-8", "de", "at"}, {"pt-BR", "pt", "br"}, {"fr", "fr", ""}, {"C", "", ""},
                          {"POSIX", "", ""},           {"", "", ""}};
    for (const auto& c : cases) {
        const auto l = DeviceLocale::Parse(c.Name);
        EXPECT_EQ(l.Language, c.Lang) << c.Name;
        EXPECT_EQ(l.Region, c.Region) << c.Name;
    }
}

} // namespace
