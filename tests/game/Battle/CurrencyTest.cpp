/*
 * Pins how the Ms and Mh balances change through CurrencyService and when
 * CurrencyRewardTowerSystem pays for a tower. The service tests read signals back from a pool of
 * their own. The reward tests write owner changes into a SystemsRig, run a frame and look at what
 * RigRecorder holds for it. The reward hinges on the tower's IsRewardTaken flag, which stays set
 * when the tower is lost, so the order of captures within a frame and across frames decides what
 * is paid.
 */
#include "framework/Pools/QuibPoolsContext.h"
#include "framework/Services/QuibServicesContext.h"
#include "game/Configs/ConfigLoc.h"
#include "game/Features/Currency/Services/CurrencyService.h"
#include "game/Features/Currency/Systems/CurrencyRewardTowerSystem.h"
#include "game/Features/Towers/Events/TowerOwnerChangedEv.h"
#include "game/Models/ModelCurrency.h"
#include "game/Models/ModelGame.h"
#include "game/Models/ModelsCtx.h"
#include "tests/game/Battle/RigRecorder.h"
#include "tests/game/Battle/SystemsRig.h"
#include "tests/game/Services/ServiceFixture.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

using Features::Currency::Events::MhChangedEv;
using Features::Currency::Events::MsChangedEv;
using Features::Currency::Systems::CurrencyRewardTowerSystem;
using Features::Towers::Events::TowerOwnerChangedEv;

// Accepted is both the expected return value and whether one signal is expected. A refused row has
// After equal to Balance.
struct MsCase {
    float Balance;
    float Delta;
    bool Accepted;
    float After;
};

class ChangeMsTable : public testing::TestWithParam<MsCase> {};

TEST_P(ChangeMsTable, AppliesAndAnnouncesOrRefusesWithoutATrace) {
    const MsCase& c = GetParam();
    ServiceFixture f;
    // The first Get of the service adds MsAtStart to the model, so the seed leaves that amount out
    // and must be set before Get. With a start balance of 5, a row of 10 seeds 5 and a row of 0
    // seeds -5.
    f.Models().Game->Currency->Ms = c.Balance - f.Configs().Player.MsAtStart;
    auto& currency = f.Get<CurrencyService>();
    ASSERT_EQ(currency.Ms(), c.Balance);
    Quib::QuibPoolsContext pools;
    const auto reader = pools.GetSignalRead<MsChangedEv>();
    EXPECT_EQ(currency.ChangeMs(c.Delta, ESource::UpgradeScreen, pools.GetSignalWrite<MsChangedEv>()),
              c.Accepted);
    EXPECT_EQ(currency.Ms(), c.After);
    EXPECT_EQ(f.Models().Game->Currency->Ms, c.After) << "the balance lives in the saved model";
    ASSERT_EQ(reader.Count(), c.Accepted ? 1 : 0);
    if (c.Accepted) {
        EXPECT_EQ(reader.GetAny().Delta, c.Delta);
        EXPECT_EQ(reader.GetAny().Source, ESource::UpgradeScreen);
    }
}

// Spending the exact balance is accepted, and a zero delta is accepted and announced too. The
// amounts are exact in binary, so the float comparisons need no tolerance.
INSTANTIATE_TEST_SUITE_P(Rows, ChangeMsTable,
                         testing::Values(MsCase{10.f, -10.f, true, 0.f}, MsCase{10.f, -10.5f, false, 10.f},
                                         MsCase{10.f, 2.5f, true, 12.5f}, MsCase{10.f, 0.f, true, 10.f},
                                         MsCase{0.f, -0.25f, false, 0.f}, MsCase{0.f, 20.f, true, 20.f}));

TEST(ChangeMh, RefusesGoingBelowZeroAndAnnouncesTheRest) {
    ServiceFixture f;
    f.Models().Game->Currency->Mh = 3;
    auto& currency = f.Get<CurrencyService>();
    Quib::QuibPoolsContext pools;
    const auto writer = pools.GetSignalWrite<MhChangedEv>();
    const auto reader = pools.GetSignalRead<MhChangedEv>();
    // 3 - 4 would be -1, so the whole change is refused rather than cut down to what is left. It
    // writes no signal, which is why the count below can be exactly 1.
    currency.ChangeMh(-4, ESource::EndGame, writer);
    EXPECT_EQ(currency.Mh(), 3);
    EXPECT_TRUE(reader.IsEmpty());
    currency.ChangeMh(-3, ESource::EndGame, writer);
    EXPECT_EQ(currency.Mh(), 0);
    ASSERT_EQ(reader.Count(), 1);
    EXPECT_EQ(reader.GetAny().Delta, -3);
}

TEST(CurrencyStart, EveryStartAddsTheStartBalanceOnceMoreWithoutAnEvent) {
    ConfigsCtx configs;
    FillSmallConfigs(configs);
    GameCtx ctx;
    ctx.SetScene(&configs, nullptr, nullptr, nullptr);
    auto models = std::make_unique<ModelsCtx>();
    models->FixNulls();
    models->Game->Currency->Ms = 1.f;
    ctx.SetModels(std::move(models));
    // Each pass builds new services over the same models: 1 + 5 = 6, then 11, then 16. The sum is
    // kept in the model, not in the service.
    for (float expected : {6.f, 11.f, 16.f}) {
        Quib::QuibServicesContext services(ctx);
        EXPECT_EQ(services.Get<CurrencyService>().Ms(), expected);
    }
}

// desert_0 pays 20 a tower; 3, 4 and 5 are neutral.
class RewardTest : public testing::Test {
protected:
    RewardTest() {
        _rig.Add<CurrencyRewardTowerSystem>();
        _rec = &_rig.Add<RigRecorder>();
        _rig.Start();
        _reward = _rig.Configs().Areas.All[1].Locs[0].TowerRewardMs;
    }
    // Sets the owner on the component and writes the matching signal, as the two belong together.
    // Nothing is paid until the next Frame().
    void Capture(int tower, int newOwner, int oldOwner) {
        _rig.TowerOf(tower).PlayerId = newOwner;
        _rig.Write<TowerOwnerChangedEv>().Set(_rig.Tower(tower), newOwner, oldOwner);
    }
    std::vector<int> Rewards() {
        std::vector<int> out;
        for (const auto& r : _rec->Last().Rewards)
            out.push_back(r.Reward);
        return out;
    }

    SystemsRig _rig;
    RigRecorder* _rec = nullptr;
    int _reward = 0;
};

TEST_F(RewardTest, ATowerTakenLostAndRetakenPaysOnce) {
    ASSERT_GT(_reward, 0);
    Capture(3, 1, 0);
    _rig.Frame();
    EXPECT_EQ(Rewards(), std::vector<int>{_reward});
    EXPECT_TRUE(_rig.TowerOf(3).IsRewardTaken);
    Capture(3, 2, 1);
    _rig.Frame();
    EXPECT_TRUE(Rewards().empty()) << "an enemy capture adds nothing";
    // The flag set by the first capture survived the enemy's turn, so taking the tower back pays
    // nothing.
    Capture(3, 1, 2);
    _rig.Frame();
    EXPECT_TRUE(Rewards().empty());
}

TEST_F(RewardTest, OnlyTheFramesFirstOwnerChangeIsLookedAt) {
    Capture(4, 1, 0);
    Capture(5, 1, 0);
    _rig.Frame();
    EXPECT_EQ(Rewards(), std::vector<int>{_reward});
    EXPECT_TRUE(_rig.TowerOf(4).IsRewardTaken);
    EXPECT_FALSE(_rig.TowerOf(5).IsRewardTaken) << "the second capture is not marked";
    // Old and new owner are both the player here: the unset flag is enough for the reward, even
    // without a real change of hands.
    Capture(5, 1, 1);
    _rig.Frame();
    EXPECT_EQ(Rewards(), std::vector<int>{_reward}) << "so a later capture of it still pays";
}

TEST_F(RewardTest, AnEnemyCaptureFirstInTheFrameHidesThePlayersCapture) {
    Capture(4, 2, 0);
    // This capture would pay if it came first or alone, but the enemy's change ahead of it uses up
    // the frame's one look.
    Capture(5, 1, 0);
    _rig.Frame();
    EXPECT_TRUE(Rewards().empty());
    EXPECT_FALSE(_rig.TowerOf(4).IsRewardTaken);
}

} // namespace
} // namespace Game::Testing
