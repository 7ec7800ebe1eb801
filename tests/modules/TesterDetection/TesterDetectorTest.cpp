#include "modules/TesterDetection/TesterDetector.h"

#include "engine/Preferences.h"
#include "modules/Common/Utils/DeviceUtils.h"
#include "tests/modules/support/FakeDeviceBridge.h"
#include "tests/modules/support/ModulesTestSupport.h"
#include "tests/modules/support/ScriptedEndpoint.h"

#include <gtest/gtest.h>

using namespace KestroModules::TesterDetection;
using KestroModules::Common::Utils::DeviceUtils;
using namespace ModulesTests;

namespace {

constexpr auto Key = TesterDetector::PLAYER_PREFS_TESTER_KEY;

class TesterDetectorTest : public ::testing::Test {
protected:
    ETesterStatus Detect(bool forced = false, float timeout = 1.f) {
        TesterDetector d(prefs.Prefs, device, endpoint.BaseUrl());
        d.BeginDetection(forced, timeout);
        const auto wait = d.WaitDetectionEndAsync({});
        clock.RunUntilDone(wait);
        return d.Status();
    }

    LogRecorder log;
    FrameClock clock;
    TempPrefs prefs;
    FakeDeviceBridge bridge;
    DeviceUtils device{prefs.Prefs, bridge};
    ScriptedEndpoint endpoint{"POST", "/check_tester"};
};

TEST_F(TesterDetectorTest, StatusFromStoredStateAndServerAnswer) {
    struct Case {
        const char* Name;
        std::optional<int> Stored;
        ScriptedEndpoint::Answer Answer;
        ETesterStatus Status;
        std::optional<int> StoredAfter;
        bool Asked;
    };
    const Case cases[] = {
        {"stored user", 0, {200, "1"}, ETesterStatus::User, 0, false},
        {"stored tester", 1, {200, "0"}, ETesterStatus::Tester, 1, false},
        {"absent, answer 1", std::nullopt, {200, "1"}, ETesterStatus::Tester, 1, true},
        {"stored -1, answer 1", -1, {200, "1"}, ETesterStatus::Tester, 1, true},
        {"stored 7, answer 0", 7, {200, "0"}, ETesterStatus::User, 0, true},
        {"empty body", std::nullopt, {200, ""}, ETesterStatus::User, 0, true},
        {"trailing line break", std::nullopt, {200, "1\n"}, ETesterStatus::User, 0, true},
        {"failure status", std::nullopt, {500, "1"}, ETesterStatus::Unknown, -1, true},
        {"time-out", std::nullopt, {200, "1", true}, ETesterStatus::Unknown, -1, true},
    };
    for (const auto& c : cases) {
        prefs.Prefs.DeleteAll();
        if (c.Stored) prefs.Prefs.SetInt(Key, *c.Stored);
        endpoint.Set(c.Answer);
        log.Clear();
        const int hits = endpoint.Hits();
        EXPECT_EQ(Detect(false, 0.5f), c.Status) << c.Name;
        EXPECT_EQ(prefs.Prefs.HasKey(Key), c.StoredAfter.has_value()) << c.Name;
        if (c.StoredAfter) {
            EXPECT_EQ(prefs.Prefs.GetInt(Key), *c.StoredAfter) << c.Name;
        }
        EXPECT_EQ(endpoint.Hits(), hits + (c.Asked ? 1 : 0)) << c.Name;
        const std::string line =
            std::string(c.Asked ? "Status: " : "Restored ") + std::string(EnumName(c.Status));
        EXPECT_TRUE(log.Has(line)) << c.Name << ": " << line;
    }
}

TEST_F(TesterDetectorTest, ForcedIsTesterAtOnceAndStoresNothing) {
    endpoint.Set({200, "0"});
    EXPECT_EQ(Detect(true), ETesterStatus::Tester);
    EXPECT_FALSE(prefs.Prefs.HasKey(Key));
    EXPECT_EQ(endpoint.Hits(), 0);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Start detection", "Tester forced"}));
}

TEST_F(TesterDetectorTest, SendsTheHashOfTheAdvertisingIdAsAForm) {
    endpoint.Set({200, "1"});
    Detect();
    EXPECT_EQ(endpoint.LastContentType(), "application/x-www-form-urlencoded");
    EXPECT_EQ(endpoint.LastBody(), "hash256=" + TesterDetector::GetSHA256(*bridge.Id));
    for (const auto& line : log.Texts())
        EXPECT_EQ(line.find(TesterDetector::GetSHA256(*bridge.Id)), std::string::npos) << line;
}

TEST_F(TesterDetectorTest, NoAdvertisingIdLeavesTheStoredStatusAlone) {
    bridge.Id.reset();
    prefs.Prefs.SetInt(Key, -1);
    EXPECT_EQ(Detect(), ETesterStatus::Unknown);
    EXPECT_EQ(prefs.Prefs.GetInt(Key), -1);
    EXPECT_EQ(endpoint.Hits(), 0);
    EXPECT_TRUE(log.Has("Device id is null"));
}

TEST(TesterDetectorHash, KnownVectors) {
    EXPECT_EQ(TesterDetector::GetSHA256("abc"),
              "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    EXPECT_EQ(TesterDetector::GetSHA256(""),
              "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855");
}

} // namespace
