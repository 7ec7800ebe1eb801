/*
 * Checks what the game's analytics manager sends, as text recorded by a fake SDK. The fixture
 * hands one fake to a real manager and keeps a share of it, so a test calls an operation on the
 * manager and then reads the fake's list of calls. Events and properties are told apart in that
 * list, and the manager's own counter of created events is compared alongside.
 */
#include "game/Globals/Analytics/AnalyticsManager.h"

#include "tests/modules/support/FakeAnalyticsSdks.h"

#include <functional>
#include <gtest/gtest.h>

using Game::EAnalyticFirstSteps;
using Game::EBalanceVer;
using Game::EUnitType;
using Game::Globals::Analytics::AnalyticsManager;
using ModulesTests::FakeDtdSdk;

namespace {

class AnalyticsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        KestroModules::Analytics::AnalyticsManagerConfig c;
        c.IsDtdOn = true;
        c.DtdSdk = dtd;
        manager.Init(std::move(c));
        // The table of cases builds its common prefix from these same two values, so a change here
        // has to be made there too.
        manager.SetVersion("1.4", EBalanceVer::V4Control);
        // What Init and SetVersion may have recorded is dropped, so a test can compare the whole
        // list and not just its last entry.
        dtd->Calls.clear();
    }
    std::shared_ptr<FakeDtdSdk> dtd = std::make_shared<FakeDtdSdk>();
    AnalyticsManager manager;
};

TEST_F(AnalyticsManagerTest, EveryOperationNamesItsEventAndLaysOutItsParameters) {
    const std::string v = R"(event_game_ver="1.4",event_balance_ver="V4Control")";
    struct Case {
        std::function<void(AnalyticsManager&)> Call;
        std::string Sent;
    };
    // Each entry holds the full expected text, so parameter order counts, and it can differ from
    // argument order: LogSpawnTimeUpgradePurchased(1, 3, 2, 60) puts its second argument, 3, last
    // as current_loc_id. The cast values 9 and 6 come out as "unknown", a balance version of 77 as
    // its number, and an absent previous version as "unknown". Floats end in d, so 41.5f reads
    // 41.5d.
    const Case cases[] = {
        {[](auto& m) { m.LogGameAction(AnalyticsManager::EGameAction::FirstLaunch); },
         "game [" + v + R"(,action="firstlaunch")" + "]"},
        {[](auto& m) { m.LogGameAction(AnalyticsManager::EGameAction::Pause); },
         "game [" + v + R"(,action="pause"])"},
        {[](auto& m) { m.LogGameAction(static_cast<AnalyticsManager::EGameAction>(9)); },
         "game [" + v + R"(,action="unknown"])"},
        {[](auto& m) { m.LogGameUpdate(std::nullopt, "1.4"); },
         "game_version_update [" + v + R"(,previous_version="unknown",updated_version="1.4"])"},
        {[](auto& m) { m.LogGameUpdate("1.3", "1.4"); },
         "game_version_update [" + v + R"(,previous_version="1.3",updated_version="1.4"])"},
        {[](auto& m) { m.LogGameBalanceUpdate(EBalanceVer::V3Control, static_cast<EBalanceVer>(77)); },
         "game_balance_update [" + v + R"(,previous_version="V3Control",updated_version="77"])"},
        {[](auto& m) { m.LogSavesLost("Corrupted"); }, "saves_lost [" + v + R"(,reason="Corrupted"])"},
        {[](auto& m) { m.LogGdprStatus("accepted"); }, "gdpr [" + v + R"(,status="accepted"])"},
        {[](auto& m) { m.LogStartPlayLoc(2, 5); }, "loc_start [" + v + ",area_id=2,loc_id=5]"},
        {[](auto& m) { m.ReportLocResult(1, 3, 2, false, 41.5f, 4); },
         "loc_result [" + v + R"(,area_id=1,loc_id=3,tries=2,result="lose",secs=41.5d,towers_captured=4])"},
        {[](auto& m) { m.ReportLocResult(1, 3, 1, true, 10.f, 6); },
         "loc_result [" + v + R"(,area_id=1,loc_id=3,tries=1,result="win",secs=10d,towers_captured=6])"},
        {[](auto& m) { m.LogSpawnTimeUpgradePurchased(1, 3, 2, 60); },
         "spawn_upgrade [" + v + ",area_id=1,upgrade_n=2,cost=60,current_loc_id=3]"},
        {[](auto& m) { m.LogUnitUpgradePurchased(1, 3, 2, 60, EUnitType::Middle); },
         "unit_upgrade [" + v + R"(,area_id=1,unit_type="Middle",upgrade_n=2,cost=60,current_loc_id=3])"},
        {[](auto& m) { m.LogTimePassed(60); }, "time_passed [" + v + ",mins=60]"},
        {[](auto& m) { m.ReportStepFromFirsts(EAnalyticFirstSteps::TowerCaptured); },
         "first_steps [" + v + R"(,step="tower_captured"])"},
        {[](auto& m) { m.ReportStepFromFirsts(static_cast<EAnalyticFirstSteps>(6)); },
         "first_steps [" + v + R"(,step="unknown"])"},
    };
    // Read from the manager rather than assumed to be zero, since setup has already run. The
    // ++count below then demands that each call adds exactly one.
    int count = manager.CreatedEventsCount();
    for (const auto& c : cases) {
        // Clearing per case lets the comparison with a one-element list also catch a second record
        // sent by the same call.
        dtd->Calls.clear();
        c.Call(manager);
        EXPECT_EQ(dtd->Calls, std::vector<std::string>{"event " + c.Sent});
        EXPECT_EQ(manager.CreatedEventsCount(), ++count);
    }
}

// The counter must stay where it was here, unlike in the table's cases.
TEST_F(AnalyticsManagerTest, SavesLostIsAPropertyNotAnEvent) {
    const int count = manager.CreatedEventsCount();
    manager.SetSavesLost();
    EXPECT_EQ(dtd->Calls, std::vector<std::string>{"prop saves_lost=true"});
    EXPECT_EQ(manager.CreatedEventsCount(), count);
}

// Setup did give the manager versions, yet neither may appear in this text. The message goes out
// twice, as msg2 and msg2_short, which are equal for a text as short as "x".
TEST_F(AnalyticsManagerTest, WarningsDoNotCarryTheVersions) {
    manager.LogWarning("Web", "x");
    EXPECT_EQ(dtd->Calls, std::vector<std::string>{R"(event warning [tag="Web",msg2="x",msg2_short="x"])"});
}

} // namespace
