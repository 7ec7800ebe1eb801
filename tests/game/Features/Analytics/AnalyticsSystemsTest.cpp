/*
 * Runs two analytics systems in a small context against a fake SDK and compares the text of the
 * calls which that SDK recorded. Start puts configs, models and the analytics manager into the
 * context, switches the one feature group on and then forgets the calls made so far. A test then
 * writes signals or adds in-game seconds, and nothing is reported until it calls Run. All parts
 * share the fixture's members, so the fake, the manager and the context live as long as the test.
 */
#include "framework/Context/QuibContextBase.h"
#include "framework/Systems/QuibFeatureBase.h"
#include "game/Features/Analytics/Systems/AnalyticSystem.h"
#include "game/Features/Analytics/Systems/AnalyticsTimeSystem.h"
#include "game/Features/GameStats/Services/GameStatsService.h"
#include "game/Globals/Analytics/AnalyticsManager.h"
#include "game/Models/ModelArea.h"
#include "game/Models/ModelGame.h"
#include "tests/game/Services/ServiceFixture.h"
#include "tests/modules/support/FakeAnalyticsSdks.h"

#include <gtest/gtest.h>

using namespace Game;
using Game::Features::Analytics::Events::ReportCurrentFirstStepCmd;
using Game::Features::Battle::Events::BattleStartEv;
using Game::Features::Human::Events::HumanEndGameEv;
using Game::Features::Upgrades::Events::UpgradeSpawnTimeEv;
using Game::Features::Upgrades::Events::UpgradeUnitEv;

namespace {

class RigFeature final : public Quib::QuibFeatureBase {
public:
    RigFeature() {
        AddSystem<Features::Analytics::Systems::AnalyticSystem>();
        // AddSystem returns a reference, so its address is kept to let a test ask the system for
        // NextMinute.
        Time = &AddSystem<Features::Analytics::Systems::AnalyticsTimeSystem>();
    }
    Features::Analytics::Systems::AnalyticsTimeSystem* Time = nullptr;
};

class RigCtx final : public Quib::QuibContextBase {
public:
    RigCtx() {
        auto feature = std::make_unique<RigFeature>();
        // Read before the move below, which leaves `feature` null. The pointer stays good because
        // only the unique_ptr moves, not the feature it points to.
        Time = feature->Time;
        FeatureList features;
        features.push_back(std::move(feature));
        // The id 0 is the one Start requests; with another id here the systems would not be
        // switched on.
        _groups.emplace_back(0, std::move(features));
    }
    Features::Analytics::Systems::AnalyticsTimeSystem* Time = nullptr;

protected:
    FeaturesGroupList& FeaturesGroups() override { return _groups; }

private:
    FeaturesGroupList _groups;
};

class AnalyticsSystemsTest : public ::testing::Test {
protected:
    void Start(float secsFromInstall) {
        KestroModules::Analytics::AnalyticsManagerConfig c;
        c.IsDtdOn = true;
        c.DtdSdk = dtd;
        analytics->Init(std::move(c));
        ctx.SetScene(&fixture.Configs(), nullptr, nullptr, nullptr);
        auto models = std::make_unique<ModelsCtx>();
        models->FixNulls();
        models->Game->Area->CurrentArea = 1;
        models->Game->Area->CurrentLoc = 2;
        ctx.SetModels(std::move(models));
        ctx.SetAnalyticsManager(analytics);
        quib.Init(ctx, ctx);
        // Added before the first Run, so the time system begins at this age and does not report
        // the minutes already past.
        Stats().AddInGameSecs(secsFromInstall);
        quib.RequestFeaturesGroupSwitchOnNextRun(0);
        quib.Run();
        // Drops what the start itself sent, so expected lists hold only the test's own events.
        dtd->Calls.clear();
    }
    GameStatsService& Stats() { return quib.Services().Get<GameStatsService>(); }
    std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const auto& c : dtd->Calls)
            names.push_back(c.substr(0, c.find(' ', 6)));
        return names;
    }

    // Declared before `ctx`, which is given a pointer to its configs; members are destroyed in
    // reverse order, so the configs go last.
    Testing::ServiceFixture fixture;
    std::shared_ptr<ModulesTests::FakeDtdSdk> dtd = std::make_shared<ModulesTests::FakeDtdSdk>();
    std::shared_ptr<Globals::Analytics::AnalyticsManager> analytics =
        std::make_shared<Globals::Analytics::AnalyticsManager>();
    GameCtx ctx;
    RigCtx quib;
};

TEST_F(AnalyticsSystemsTest, EachSignalOfTheFrameBecomesItsEventInOrder) {
    Start(0);
    auto& pools = quib.Pools();
    pools.GetSignalWrite<ReportCurrentFirstStepCmd>().Add().Set(EAnalyticFirstSteps::PathCreated);
    // Adds nothing to the expected list: of the two step commands only path_created is sent.
    pools.GetSignalWrite<ReportCurrentFirstStepCmd>().Add().Set(EAnalyticFirstSteps::LocComplete);
    // Set is not called here, yet loc_start carries area 1 and location 2, the values Start put
    // into the models.
    pools.GetSignalWrite<BattleStartEv>().Add();
    pools.GetSignalWrite<UpgradeSpawnTimeEv>().Add().Set(1, 2, 60, 3);
    pools.GetSignalWrite<UpgradeUnitEv>().Add().Set(1, 2, 4, 90, EUnitType::Hard);
    pools.GetNfSignalWrite<HumanEndGameEv>().AddNf().Set(1, 2, 3, true, 12.5f, 5);
    quib.Run(); // the end-of-game notice becomes visible one run later
    EXPECT_EQ(
        dtd->Calls,
        (std::vector<std::string>{
            R"(event first_steps [step="path_created"])", "event loc_start [area_id=1,loc_id=2]",
            "event spawn_upgrade [area_id=1,upgrade_n=3,cost=60,current_loc_id=2]",
            R"(event unit_upgrade [area_id=1,unit_type="Hard",upgrade_n=4,cost=90,current_loc_id=2])"}));
    dtd->Calls.clear();
    quib.Run();
    EXPECT_EQ(
        dtd->Calls,
        (std::vector<std::string>{
            R"(event loc_result [area_id=1,loc_id=2,tries=3,result="win",secs=12.5d,towers_captured=5])"}));
}

TEST_F(AnalyticsSystemsTest, EachNewWholeMinuteIsReportedOnceNeverTheRunningOne) {
    // 59.5 minutes are 3570 seconds, so 59 whole minutes are past and the next one to report is
    // 60.
    Start(59.5f * 60.f);
    EXPECT_EQ(quib.Time->NextMinute(), 60);
    // 3570 + 20 = 3590 seconds is still inside the minute, so this run sends nothing. The next 10
    // seconds reach 3600 and send mins=60, and the last run, with no time added, does not repeat
    // it.
    Stats().AddInGameSecs(20.f);
    quib.Run();
    Stats().AddInGameSecs(10.f);
    quib.Run();
    quib.Run();
    EXPECT_EQ(dtd->Calls, std::vector<std::string>{"event time_passed [mins=60]"});
}

TEST_F(AnalyticsSystemsTest, ALongFrameDoesNotStopTheMinuteReports) {
    Start(0);
    Stats().AddInGameSecs(150.f); // past minutes 1 and 2 at once
    quib.Run();
    // 150 seconds gave one report, mins=2, with minute 1 skipped. Now 150 + 40 = 190 seconds lies
    // past 180, so mins=3 follows.
    Stats().AddInGameSecs(40.f);
    quib.Run();
    EXPECT_EQ(dtd->Calls,
              (std::vector<std::string>{"event time_passed [mins=2]", "event time_passed [mins=3]"}));
}

} // namespace
