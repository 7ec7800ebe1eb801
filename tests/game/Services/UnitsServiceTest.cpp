/*
 * Checks unit levels, unlocking and the spawn time bonus on a test setup with two areas. A test
 * takes a service from its ServiceFixture and edits or reads the area model through f.Area(); the
 * services work on that same model, so a change to it shows in the next lookup. The current area
 * picks the table that is read, and a unit type may have no table there or an empty one. The level
 * lookups run once per UnitRow, the other cases as single tests.
 */
#include "game/Features/Upgrades/Services/UnitsService.h"

#include "framework/Common/Error.h"
#include "game/Features/Upgrades/Services/UpgradesService.h"
#include "tests/game/Services/ServiceFixture.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

using Testing::ServiceFixture;

// Lvl is both input and expectation: it is written to the model and must come back from
// GetLevelDamage, which returns the stored level and not a damage.
struct UnitRow {
    int Area;
    EUnitType Type;
    int Lvl;
    int Damage, NextDamage, NextCost;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in UnitRow's namespace for
// a failing row to be named in words.
void PrintTo(const UnitRow& r, std::ostream* os) {
    *os << "area " << r.Area << ", " << ToString(r.Type) << " at level " << r.Lvl;
}

class UnitsServiceTable : public testing::TestWithParam<UnitRow> {};

// Level lookups: the level's damage, the next level's, 999 past the last level, 0 without a table.
TEST_P(UnitsServiceTable, LooksUpTheCurrentAreaTable) {
    const auto& row = GetParam();
    ServiceFixture f;
    auto& units = f.Get<UnitsService>();
    // The area is set after the service was fetched, so the lookups have to read it at call time.
    f.Area().CurrentArea = row.Area;
    (*f.Area().UnitTypeToModel)[Index(row.Type)].Lvl = row.Lvl;
    EXPECT_EQ(units.GetDamage(row.Type), row.Damage);
    EXPECT_EQ(units.GetNextLvlDamage(row.Type), row.NextDamage);
    EXPECT_EQ(units.GetNextLvlCostMs(row.Type), row.NextCost);
    EXPECT_EQ(units.GetLevelDamage(row.Type), row.Lvl);
}

// The Easy rows walk one table with damages 2, 3, 5 and costs 20, 45: at level 1 the damage is 3,
// the next is 5 and the step costs 45.
INSTANTIATE_TEST_SUITE_P(Rows, UnitsServiceTable,
                         testing::Values(UnitRow{0, EUnitType::Easy, 0, 2, 3, 20},
                                         UnitRow{0, EUnitType::Easy, 1, 3, 5, 45},
                                         UnitRow{0, EUnitType::Easy, 2, 5, 999, 999}, // last level
                                         UnitRow{0, EUnitType::Middle, 0, 0, 0, 0},   // no table
                                         UnitRow{0, EUnitType::Hard, 0, 0, 0, 0},     // empty table
                                         UnitRow{1, EUnitType::Middle, 3, 15, 999, 999},
                                         UnitRow{1, EUnitType::Hard, 1, 0, 0, 0})); // past the list

TEST(UnitsService, InitDataMakesThreeLockedEntriesOnlyWhenThereAreNone) {
    ServiceFixture fresh;
    fresh.Get<UnitsService>();
    ASSERT_TRUE(fresh.Area().UnitTypeToModel.has_value());
    ASSERT_EQ(fresh.Area().UnitTypeToModel->size(), 3u);
    for (const auto& u : *fresh.Area().UnitTypeToModel) {
        EXPECT_FALSE(u.IsUnlocked);
        EXPECT_EQ(u.Lvl, 0);
    }

    ServiceFixture loaded(false);
    // The list is filled before the first Get, so the service finds entries and must leave the
    // level and the unlocked flag alone.
    loaded.Area().UnitTypeToModel.emplace(3);
    (*loaded.Area().UnitTypeToModel)[0] = {true, 2};
    loaded.Get<UnitsService>();
    EXPECT_TRUE((*loaded.Area().UnitTypeToModel)[0].IsUnlocked);
    EXPECT_EQ((*loaded.Area().UnitTypeToModel)[0].Lvl, 2);
}

TEST(UnitsService, UnlockNeedsATableInTheCurrentArea) {
    ServiceFixture f;
    auto& units = f.Get<UnitsService>();
    for (int i = -1; i <= 3; ++i)
        units.UnlockUnit(i); // out-of-range indices are ignored
    EXPECT_TRUE(units.IsUnlocked(EUnitType::Easy));
    EXPECT_FALSE(units.IsUnlocked(EUnitType::Middle)); // no table
    EXPECT_FALSE(units.IsUnlocked(EUnitType::Hard));   // empty table
}

TEST(UnitsService, ResetUnitsStartsTheAreaOver) {
    ServiceFixture f;
    auto& units = f.Get<UnitsService>();
    units.UnlockUnit(0);
    units.IncLvl(EUnitType::Easy);
    units.IncLvl(EUnitType::Easy);
    f.Area().UpgradeSpawnTimeLvl = 2;

    f.Area().CurrentArea = 1; // the end of battle moves the area first
    // A reset works out the unlocked flags anew from the given area's tables: Middle opens in area
    // 1 and is locked again by the reset to area 0.
    units.ResetUnits(1);
    EXPECT_EQ(f.Area().UpgradeSpawnTimeLvl, 0);
    for (const auto t : {EUnitType::Easy, EUnitType::Middle, EUnitType::Hard})
        EXPECT_EQ(units.GetLevelDamage(t), 0);
    EXPECT_TRUE(units.IsUnlocked(EUnitType::Easy));
    EXPECT_TRUE(units.IsUnlocked(EUnitType::Middle));
    EXPECT_FALSE(units.IsUnlocked(EUnitType::Hard)); // area 1 has two tables

    f.Area().CurrentArea = 0;
    units.ResetUnits(0);
    EXPECT_TRUE(units.IsUnlocked(EUnitType::Easy));
    EXPECT_FALSE(units.IsUnlocked(EUnitType::Middle));

    for (const int unknown : {-1, 2})
        EXPECT_THROW(units.ResetUnits(unknown), Quib::Error) << unknown;
}

// Area 0 has the values 0, 0.1 and 0.25, so the third increase leaves level 2 in place; area 1
// already ends at level 1 with 0.2.
TEST(UpgradesService, SpawnTimeLevelSaturatesAtTheLast) {
    ServiceFixture f;
    auto& up = f.Get<UpgradesService>();
    EXPECT_EQ(up.GetSpawnTimeBonusLvl(), 0);
    EXPECT_EQ(up.GetSpawnTimeBonusValue(), 0.f);
    EXPECT_FALSE(up.IsTimeBonusMax());
    up.IncSpawnTimeBonusLvl();
    EXPECT_EQ(up.GetSpawnTimeBonusValue(), 0.1f);
    up.IncSpawnTimeBonusLvl();
    EXPECT_TRUE(up.IsTimeBonusMax());
    up.IncSpawnTimeBonusLvl(); // stays at the last level
    EXPECT_EQ(up.GetSpawnTimeBonusLvl(), 2);
    EXPECT_EQ(up.GetSpawnTimeBonusValue(), 0.25f);

    f.Area().CurrentArea = 1; // the ladder is the current area's
    f.Area().UpgradeSpawnTimeLvl = 1;
    EXPECT_TRUE(up.IsTimeBonusMax());
    EXPECT_EQ(up.GetSpawnTimeBonusValue(), 0.2f);
}

} // namespace
} // namespace Game
