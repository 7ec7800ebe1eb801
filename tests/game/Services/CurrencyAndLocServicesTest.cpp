/*
 * Checks the currency, location, battle and enemy services on the small configs of ServiceFixture.
 * Each test changes models or configs through the fixture first and then asks for the service,
 * which reads or changes that same data. Currency changes are also followed through the signal
 * that reports them.
 */
#include "framework/Pools/QuibPoolsContext.h"
#include "game/Features/Battle/Services/BattleService.h"
#include "game/Features/Currency/Services/CurrencyService.h"
#include "game/Features/Enemy/Services/EnemyService.h"
#include "game/Features/Loc/Services/LocService.h"
#include "tests/game/Services/ServiceFixture.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

using Features::Currency::Events::MsChangedEv;
using Testing::ServiceFixture;

TEST(CurrencyService, RefusesChangesBelowZeroAndAddsTheStartBalance) {
    ServiceFixture f;
    // Set before Get, because the service adds the start balance when it is created: 5 + 5 = 10.
    f.Models().Game->Currency->Ms = 5.f; // plus MsAtStart 5 at initialisation
    auto& currency = f.Get<CurrencyService>();
    EXPECT_EQ(currency.Ms(), 10.f);

    Quib::QuibPoolsContext pools;
    const auto writer = pools.GetSignalWrite<MsChangedEv>();
    const auto reader = pools.GetSignalRead<MsChangedEv>();
    // 10 - 10.5 would be below zero, so the call returns false and sends no signal.
    EXPECT_FALSE(currency.ChangeMs(-10.5f, ESource::UpgradeScreen, writer));
    EXPECT_TRUE(reader.IsEmpty());
    // Spending the whole balance is allowed: the limit is zero itself.
    EXPECT_TRUE(currency.ChangeMs(-10.f, ESource::EndGame, writer));
    EXPECT_EQ(currency.Ms(), 0.f);
    ASSERT_FALSE(reader.IsEmpty());
    EXPECT_EQ(reader.GetAny().Delta, -10.f);
    EXPECT_EQ(reader.GetAny().Source, ESource::EndGame);
}

TEST(LocService, LooksUpTheCurrentLocationAndItsStrengths) {
    ServiceFixture f;
    f.Configs().Areas.All[1].Locs[1].EnemyUnityTypeToDamage = {3, 5};
    f.Configs().Areas.All[1].Locs[1].NeutralTowerTypeToDamage = {1, 2, 4};
    auto& loc = f.Get<LocService>();
    loc.SetArea(1);
    loc.SetLoc(1);
    EXPECT_EQ(loc.CurrentArea(), 1);
    // Compares addresses: the service hands out the config entry itself, not a copy.
    EXPECT_EQ(&loc.GetCurrentLocConfig(), &f.Configs().Areas.All[1].Locs[1]);
    EXPECT_EQ(loc.GetDamageEnemyOnLoc(1), 5);
    EXPECT_EQ(loc.GetDamageEnemyOnLoc(2), 0); // no entry
    EXPECT_EQ(loc.GetDamageNeutralOnLoc(2), 4);
    // Area 1 has only locations 0 and 1. Setting 2 is accepted, and the error comes at the lookup.
    loc.SetLoc(2);
    EXPECT_THROW(loc.GetCurrentLocConfig(), Quib::Error);
}

TEST(BattleAndEnemyServices, StartWithPlayOffAndTheEnemyOn) {
    ServiceFixture f;
    EXPECT_FALSE(f.Get<BattleService>().IsPlayMode());
    EXPECT_TRUE(f.Get<EnemyService>().IsEnemyActive());
}

} // namespace
} // namespace Game
