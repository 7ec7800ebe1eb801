/*
 * Runs LangSetup on a CulturesManager that has finished detecting, and checks both the locale left
 * selected and the exact log lines. Each table case stores a country in a preferences file under a
 * temporary folder, then steps engine time and the scheduler until detection ends. Setup then
 * works on a Locales value built from the case, while the log subscription made in SetUp gathers
 * what it reports. A separate test covers how a locale name is cut to its language code.
 */
#include "game/Startup/LangSetup.h"

#include "debugconsole/Logger/QuibLogger.h"
#include "engine/LogStream.h"
#include "engine/Preferences.h"
#include "engine/Tasks/Scheduler.h"
#include "engine/Time.h"
#include "modules/Cultures/CulturesManager.h"
#include "tests/engine/TestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Game::LangSetup;
using KestroModules::Cultures::CulturesManager;

// Before is the locale selected ahead of Setup and Selected the one expected after it; Lines holds
// the expected messages in order.
struct LangCase {
    const char* Name;
    const char* Country;
    const char* DeviceLang;
    std::vector<std::string> Locales;
    const char* Before;
    const char* Selected;
    std::vector<std::string> Lines;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const LangCase& c, std::ostream* os) {
    *os << c.Name;
}

class LangSetupTest : public ::testing::TestWithParam<LangCase> {
protected:
    void SetUp() override {
        Engine::LogStream::SetEcho(false);
        Engine::Time::Reset();
        Quib::QuibLogger::Init({});
        Quib::QuibLogger::SubscribeEvLog([this](const Quib::LogItem& item) {
            // Other tags are dropped, since the test compares the whole list and one stray message
            // would fail it.
            if (item.Tag == "Localization") Lines.push_back(item.Msg);
        });
    }
    void TearDown() override {
        Engine::Scheduler::Reset();
        Engine::LogStream::SetEcho(true);
    }
    // A cultures manager that has settled on `country` (stored before) and the device's language.
    std::unique_ptr<CulturesManager> Detected(const std::string& country, const std::string& lang) {
        // Stored before detection begins, so the manager can settle on this country.
        prefs.SetString(CulturesManager::PP_COUNTRY_KEY, country);
        auto m = std::make_unique<CulturesManager>(prefs, "https://127.0.0.1:1",
                                                   KestroModules::Cultures::DeviceLocale{lang, "XX"});
        m->BeginDetection(1);
        const auto wait = m->WaitDetectionEndAsync({});
        // At most 600 steps of 1/60 s, so 10 s of engine time without real waiting.
        for (int i = 0; i < 600 && !wait.IsDone(); ++i) {
            Engine::Time::Advance(1.0 / 60);
            Engine::Scheduler::Pump();
        }
        EXPECT_TRUE(wait.IsDone());
        return m;
    }

    EngineTests::TempDir dir;
    // Must stay declared after dir, whose path it is built from.
    Engine::Preferences prefs{dir.Path() / "prefs.json"};
    std::vector<std::string> Lines;
};

TEST_P(LangSetupTest, PicksTheLanguageAndItsLocale) {
    const LangCase& c = GetParam();
    auto manager = Detected(c.Country, c.DeviceLang);
    LangSetup::Locales locales{c.Locales, c.Before};
    LangSetup().Setup(*manager, locales);
    EXPECT_EQ(locales.Selected, c.Selected);
    EXPECT_EQ(Lines, c.Lines);
}

const std::vector<std::string> Shipped{"en", "pt", "ru"};

// In india_pt the country turns pt into hi, hi is refused, and en is already selected: three lines
// and no change. The names become part of the test names, so they must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Devices, LangSetupTest,
    ::testing::Values(
        LangCase{"india_pt",
                 "in",
                 "pt",
                 Shipped,
                 "en",
                 "en",
                 {"force hindi for India", "lang hi is not allowed", "lang en already set"}},
        LangCase{
            "german", "de", "de", Shipped, "en", "en", {"lang de is not allowed", "lang en already set"}},
        LangCase{"russian", "ru", "ru", Shipped, "en", "ru", {"lang ru set"}},
        LangCase{"portuguese_region_locale", "br", "pt", {"en", "pt-BR"}, "en", "pt-BR", {"lang pt set"}},
        // Allowed but without a locale: English, once.
        LangCase{"no_pt_locale",
                 "br",
                 "pt",
                 {"en", "ru"},
                 "ru",
                 "en",
                 {"lang pt not found, fallback to en", "lang en set"}},
        // Not even English: the selection stays, and the fallback is not tried again.
        LangCase{"no_locale_at_all", "ru", "ru", {"de"}, "de", "de", {"lang ru not found, fallback to en"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(LangSetupStatic, LocaleLanguageIsTheTwoLetterCode) {
    EXPECT_EQ(LangSetup::GetLocaleLang("pt-BR"), "pt");
    EXPECT_EQ(LangSetup::GetLocaleLang("en_US"), "en");
    EXPECT_EQ(LangSetup::GetLocaleLang("RU"), "ru");
    EXPECT_EQ(LangSetup::GetLocaleLang(""), "");
}

} // namespace
