/*
 * Tests the services that track tutorial steps, rewards, play time and battle results, together
 * with the root context they are built on. The services write straight into the models, so several
 * checks read the model instead of the service. The closing tests cover wrong set-up: foreign init
 * data, reads before anything is set, and models set twice.
 */
#include "framework/Common/Error.h"
#include "game/Features/GameStats/Services/GameStatsService.h"
#include "game/Features/Tutorial/Services/TutorService.h"
#include "tests/game/Services/ServiceFixture.h"

#include <gtest/gtest.h>
#include <typeinfo>

namespace Game {
namespace {

using Testing::ServiceFixture;

// One start of the tutorial service: the kind of game, the skip setting, the stored flag and the
// expected result.
struct TutorRow {
    bool IsNewGame;
    bool IsSkipTutorial;
    bool StoredCompleted;
    bool ExpectCompleted;
};

void PrintTo(const TutorRow& r, std::ostream* os) {
    *os << (r.IsNewGame ? "new game" : "loaded game") << (r.IsSkipTutorial ? ", skip" : "")
        << (r.StoredCompleted ? ", stored completed" : "");
}

class TutorServiceStart : public testing::TestWithParam<TutorRow> {};

// Only a new game takes the skip setting; a loaded one keeps what it stored.
TEST_P(TutorServiceStart, CompletedFollowsTheSkipSettingForNewGamesOnly) {
    const auto& row = GetParam();
    ServiceFixture f(row.IsNewGame, row.IsSkipTutorial);
    // Written before Get creates the service, since the skip setting is applied at that point and
    // can override it.
    f.Models().Game->Tutor->IsCompleted = row.StoredCompleted;
    EXPECT_EQ(f.Get<TutorService>().IsCompleted(), row.ExpectCompleted);
}

// The third row is the telling one: a loaded game with the skip setting on still stays
// uncompleted.
INSTANTIATE_TEST_SUITE_P(Rows, TutorServiceStart,
                         testing::Values(TutorRow{true, true, false, true},
                                         TutorRow{true, false, false, false},
                                         TutorRow{false, true, false, false},
                                         TutorRow{false, false, true, true}));

TEST(TutorService, StepsAdvanceAndCompletionIsWritten) {
    ServiceFixture f;
    auto& tutor = f.Get<TutorService>();
    EXPECT_EQ(tutor.CurrStep(), 0);
    tutor.NextStep();
    tutor.NextStep();
    // Read from the model, to show that the steps are written through to what gets saved.
    EXPECT_EQ(f.Models().Game->Tutor->CurrStep, 2);
    tutor.SetTutorComplete(true);
    EXPECT_TRUE(f.Models().Game->Tutor->IsCompleted);
}

TEST(GameStatsService, RewardNeverGoesBelowZero) {
    ServiceFixture f;
    auto& stats = f.Get<GameStatsService>();
    stats.AddCurrentLocReward(3);
    // 3 - 5 stops at 0 and the shortfall is not remembered, so adding 12 next gives 12, not 10.
    stats.AddCurrentLocReward(-5);
    EXPECT_EQ(stats.CurrentLocReward(), 0);
    stats.AddCurrentLocReward(12);
    EXPECT_EQ(stats.CurrentLocReward(), 12);
    stats.ResetLocReward();
    EXPECT_EQ(stats.CurrentLocReward(), 0);
}

TEST(GameStatsService, MinutesAreTruncated) {
    ServiceFixture f;
    auto& stats = f.Get<GameStatsService>();
    // 59.9 s is still minute 0. Another 0.1 makes 60 s, which is minute 1, and 59 more make 119 s,
    // which is still minute 1.
    stats.AddInGameSecs(59.9f);
    EXPECT_EQ(stats.MinsInGameFromInstall(), 0);
    stats.AddInGameSecs(0.1f);
    EXPECT_EQ(stats.MinsInGameFromInstall(), 1);
    stats.AddInGameSecs(59.f);
    EXPECT_EQ(stats.MinsInGameFromInstall(), 1);
}

TEST(GameStatsService, InGameSecondsCountEverywhereOfflineOnlyInReal) {
    ServiceFixture f;
    auto& stats = f.Get<GameStatsService>();
    stats.AddInGameSecs(2.f);
    // Offline time goes only into the real-time total: 2 + 10 = 12, while both in-game counters
    // stay at 2.
    stats.AddOfflineSecs(10.f);
    EXPECT_EQ(stats.SecsInGameFromInstall(), 2.f);
    EXPECT_EQ(stats.SecsInGameFromLocStart(), 2.f);
    EXPECT_EQ(stats.SecsInRealFromInstall(), 12.f);
    // Clears the counter for the location only; the total since install keeps its 2 seconds.
    stats.ResetSecsInGameFromLocStart();
    EXPECT_EQ(stats.SecsInGameFromLocStart(), 0.f);
    EXPECT_EQ(stats.SecsInGameFromInstall(), 2.f);

    stats.SetTowerOwnerLoc(3);
    stats.SetTriesInLoc(2);
    stats.SetPlayerWinInLastBattle(true);
    stats.NextStep();
    EXPECT_EQ(stats.TowerOwnersOnLoc(), 3);
    EXPECT_EQ(f.Models().Stats->TowersOwnersOnLoc, 3);
    EXPECT_EQ(stats.TriesInLoc(), 2);
    EXPECT_TRUE(stats.IsPlayerWinOnLastBattle());
    EXPECT_EQ(stats.CurrentStepFromFirsts(), 1);
}

} // namespace
} // namespace Game

namespace Game {
namespace {

// Init data that is not the game's root context.
class ForeignInitData final : public Quib::IQuibServicesInitData {};

TEST(GameServices, InitDataOtherThanTheRootContextIsAnInvalidCast) {
    ForeignInitData data;
    // Building the context with foreign data does not throw; the cast fails only when a service is
    // first asked for.
    Quib::QuibServicesContext services(data);
    EXPECT_THROW(services.Get<TutorService>(), std::bad_cast);
    EXPECT_THROW(services.Get<GameStatsService>(), std::bad_cast);
}

TEST(GameCtx, ModelsAreSetOnce) {
    GameCtx ctx;
    // Reading models or configs before they are set throws instead of returning an invalid
    // reference.
    EXPECT_THROW(ctx.Models(), Quib::Error);
    EXPECT_THROW(ctx.Configs(), Quib::Error);
    ctx.SetModels(std::make_unique<ModelsCtx>());
    // A second set is refused, so references taken from the first models cannot be left dangling.
    EXPECT_THROW(ctx.SetModels(std::make_unique<ModelsCtx>()), Quib::Error);
}

} // namespace
} // namespace Game
