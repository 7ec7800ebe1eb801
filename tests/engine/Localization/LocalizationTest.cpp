#include "engine/Localization/Localization.h"

#include "engine/LogStream.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace Engine {
namespace {

struct LocalizationTest : ::testing::Test {
    std::map<std::string, std::string> texts{{"en/Main/next", "Next"}, {"ru/Main/next", "Дальше"}};
    Localization loc{[this](std::string_view locale, std::string_view table, std::string_view key) {
                         const auto it = texts.find(std::string(locale) + "/" + std::string(table) + "/" +
                                                    std::string(key));
                         return it == texts.end() ? nullptr : &it->second;
                     },
                     {"en", "ru"}};
    void SetUp() override { LogStream::SetEcho(false); }
    void TearDown() override { LogStream::SetEcho(true); }
};

// Answers come at the next pump, in the order asked, never inside the request.
TEST_F(LocalizationTest, AnswersAtThePumpInRequestOrder) {
    std::vector<std::string> got;
    loc.GetLocalizedStringAsync("Main", "next", [&](const std::string& t) { got.push_back("1:" + t); });
    loc.GetLocalizedStringAsync("Main", "missing", [&](const std::string& t) { got.push_back("2:" + t); });
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(loc.Pending(), 2u);
    loc.Pump();
    EXPECT_EQ(got, (std::vector<std::string>{"1:Next", "2:missing"}));
    EXPECT_EQ(loc.Pending(), 0u);
}

// A lookup made from inside an answer waits for the following pump.
TEST_F(LocalizationTest, ALookupFromAnAnswerWaitsForTheNextPump) {
    std::vector<std::string> got;
    loc.GetLocalizedStringAsync("Main", "next", [&](const std::string& t) {
        got.push_back(t);
        loc.GetLocalizedStringAsync("Main", "next", [&](const std::string& again) { got.push_back(again); });
    });
    loc.Pump();
    EXPECT_EQ(got.size(), 1u);
    loc.Pump();
    EXPECT_EQ(got.size(), 2u);
}

// Only a known locale is taken; texts follow the locale at the time of the answer.
TEST_F(LocalizationTest, SetLocaleTakesOnlyKnownCodes) {
    EXPECT_FALSE(loc.SetLocale("de"));
    EXPECT_EQ(loc.Locale(), "en");
    EXPECT_TRUE(loc.SetLocale("ru"));
    EXPECT_EQ(loc.GetNow("Main", "next"), "Дальше");
}

} // namespace
} // namespace Engine
