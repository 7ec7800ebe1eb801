/*
 * Checks that repairing saved progress moves out-of-range values to the nearest valid one and
 * reports what it changed. A table of cases drives one shared test body: it builds valid models,
 * lets the case damage them, repairs them against small configs, then checks values and report. A
 * separate test fixes the exact wording of a report line.
 */
#include "game/Contexts/ProgressRepair.h"

#include "tests/game/Services/ServiceFixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace Game {
namespace {

using Testing::FillSmallConfigs;

// One row of the table. Break damages the models before the repair, and Check reads them
// afterwards through a const reference.
struct RepairCase {
    const char* Name;
    std::function<void(ModelsCtx&)> Break;
    std::function<void(const ModelsCtx&)> Check;
    // Number of report lines expected: 0 for a valid save, 3 when three indices are negative.
    std::size_t Lines;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RepairCase. Failures then show the case name instead of raw bytes.
void PrintTo(const RepairCase& c, std::ostream* os) {
    *os << c.Name;
}

class ProgressRepairCases : public testing::TestWithParam<RepairCase> {};

// Dereferences Game and Area unchecked, so FixNulls must have run on the models first.
ModelArea& AreaOf(ModelsCtx& m) {
    return *m.Game->Area;
}
const ModelArea& AreaOf(const ModelsCtx& m) {
    return *m.Game->Area;
}

TEST_P(ProgressRepairCases, MovesToTheNearestValidValue) {
    const auto& c = GetParam();
    ConfigsCtx configs;
    FillSmallConfigs(configs);
    ModelsCtx models;
    models.FixNulls();
    // Three entries is the size the repair restores in missing_unit_entries, so the "valid" case
    // starts with nothing to report. It must come before Break, which indexes entries 0 and 1.
    AreaOf(models).UnitTypeToModel.emplace(3);
    c.Break(models);
    const auto lines = ProgressRepair::Repair(models, configs);
    EXPECT_EQ(lines.size(), c.Lines);
    c.Check(models);
    EXPECT_TRUE(ProgressRepair::Repair(models, configs).empty()); // repaired means valid
}

// The lambda at the end turns Name into the test name suffix, so names must be unique and use
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressRepairCases,
    testing::Values(RepairCase{"valid", [](ModelsCtx&) {}, [](const ModelsCtx&) {}, 0},
                    RepairCase{"area_past_the_end_and_its_loc",
                               [](ModelsCtx& m) {
                                   // Area 5 has no data, so the limit for the location comes from
                                   // the repaired area: 5 becomes 1, and location 7 is then cut to
                                   // 1, the last in that area.
                                   AreaOf(m).CurrentArea = 5;
                                   AreaOf(m).CurrentLoc = 7;
                               },
                               [](const ModelsCtx& m) {
                                   EXPECT_EQ(AreaOf(m).CurrentArea, 1);
                                   EXPECT_EQ(AreaOf(m).CurrentLoc, 1); // area 1 has two locations
                               },
                               2},
                    RepairCase{"negative_indices",
                               [](ModelsCtx& m) {
                                   // Below the range the nearest valid value is 0, and the three
                                   // fields give a line each.
                                   AreaOf(m).CurrentArea = -1;
                                   AreaOf(m).CurrentLoc = -3;
                                   AreaOf(m).UpgradeSpawnTimeLvl = -2;
                               },
                               [](const ModelsCtx& m) {
                                   EXPECT_EQ(AreaOf(m).CurrentArea, 0);
                                   EXPECT_EQ(AreaOf(m).CurrentLoc, 0);
                                   EXPECT_EQ(AreaOf(m).UpgradeSpawnTimeLvl, 0);
                               },
                               3},
                    RepairCase{"spawn_time_level_past_the_ladder",
                               [](ModelsCtx& m) { AreaOf(m).UpgradeSpawnTimeLvl = 9; },
                               [](const ModelsCtx& m) { EXPECT_EQ(AreaOf(m).UpgradeSpawnTimeLvl, 2); }, 1},
                    RepairCase{"unit_levels",
                               [](ModelsCtx& m) {
                                   (*AreaOf(m).UnitTypeToModel)[0].Lvl = 8; // table of three levels
                                   (*AreaOf(m).UnitTypeToModel)[1].Lvl = 2; // no table in area 0
                               },
                               [](const ModelsCtx& m) {
                                   // Levels count from 0, so a table of three ends at 2. A unit
                                   // without a table falls back to 0.
                                   EXPECT_EQ((*AreaOf(m).UnitTypeToModel)[0].Lvl, 2);
                                   EXPECT_EQ((*AreaOf(m).UnitTypeToModel)[1].Lvl, 0);
                               },
                               2},
                    RepairCase{"missing_unit_entries",
                               [](ModelsCtx& m) { AreaOf(m).UnitTypeToModel->resize(1); },
                               [](const ModelsCtx& m) {
                                   // Two entries were dropped but one line is expected, so the
                                   // refill is reported once. ASSERT guards the index 2 below.
                                   ASSERT_EQ(AreaOf(m).UnitTypeToModel->size(), 3u);
                                   // A refilled entry comes back locked, so the repair grants no
                                   // unit.
                                   EXPECT_FALSE((*AreaOf(m).UnitTypeToModel)[2].IsUnlocked);
                               },
                               1},
                    RepairCase{"tutorial_step_past_the_end",
                               [](ModelsCtx& m) { m.Game->Tutor->CurrStep = 6; },
                               [](const ModelsCtx& m) { EXPECT_EQ(m.Game->Tutor->CurrStep, 2); }, 1},
                    RepairCase{"completed_tutorial_keeps_its_step",
                               [](ModelsCtx& m) {
                                   // The same step 6 becomes 2 while the tutorial is running. Once
                                   // completed, the step is left as saved and no line is written.
                                   m.Game->Tutor->IsCompleted = true;
                                   m.Game->Tutor->CurrStep = 6;
                               },
                               [](const ModelsCtx& m) { EXPECT_EQ(m.Game->Tutor->CurrStep, 6); }, 0}),
    [](const testing::TestParamInfo<RepairCase>& info) { return std::string(info.param.Name); });

TEST(ProgressRepair, LinesNameWhatWasRepaired) {
    ConfigsCtx configs;
    FillSmallConfigs(configs);
    ModelsCtx models;
    models.FixNulls();
    models.Game->Area->CurrentArea = 4;
    const auto lines = ProgressRepair::Repair(models, configs);
    ASSERT_EQ(lines.size(), 1u);
    // The 4 is the saved index, 2 the number of areas and 1 the last valid index.
    EXPECT_EQ(lines[0], "saved area 4 is not in the data (2 configured); repaired to 1");
}

} // namespace
} // namespace Game
