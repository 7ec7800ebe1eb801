/*
 * Sends model trees through QuibSerializer and back, and checks what FixNulls fills in. One tree
 * has every record present, the other leaves most of them out. Together they show that values
 * survive the trip and that an absent record is not turned into a default one.
 */
#include "game/Models/ModelsCtx.h"
#include "saves/QuibSerializer.h"

#include <gtest/gtest.h>

using Game::EBalanceVer;
using Game::ModelsCtx;

namespace {

// Builds a tree whose values are nearly all different from zero or empty, so a field lost on the
// way would show up in the round trip.
ModelsCtx FullTree() {
    ModelsCtx m;
    m.GameVer = "1.4.2";
    m.BalanceVer = EBalanceVer::V4Support;
    // Has to come first: it creates the Area, Currency, Tutor and Stats records written to below.
    m.FixNulls();
    m.Game->Area->CurrentArea = 1;
    m.Game->Area->CurrentLoc = 3;
    // The last entry holds only false and 0, and must still count towards the size of three.
    m.Game->Area->UnitTypeToModel = std::vector<Game::ModelAreaUnit>{{true, 2}, {true, 0}, {false, 0}};
    m.Game->Area->UpgradeSpawnTimeLvl = 4;
    // 1234.5 and the 3600.25 below are exact in a float, so plain equality is right for the copy.
    m.Game->Currency->Ms = 1234.5f;
    m.Game->Currency->Mh = 7;
    m.Game->Tutor->IsCompleted = true;
    m.Game->Tutor->CurrStep = 2;
    m.Stats->SecsInGameFromInstall = 3600.25f;
    m.Stats->TriesInLoc = 3;
    m.Stats->IsPlayerWinLastBattle = true;
    m.Stats->CurrentStepFromFirsts = 5;
    m.Stats->CurrentLocReward = 90;
    return m;
}

} // namespace

TEST(ModelsSerialization, WholeTreeRoundTrips) {
    auto copy = Quib::QuibSerializer::Deserialize<ModelsCtx>(Quib::QuibSerializer::Serialize(FullTree()));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GameVer, "1.4.2");
    EXPECT_EQ(copy->BalanceVer, EBalanceVer::V4Support);
    const auto& area = *copy->Game->Area;
    EXPECT_EQ(area.CurrentArea, 1);
    EXPECT_EQ(area.CurrentLoc, 3);
    // Stops the test here if the list is absent, since the next lines dereference it.
    ASSERT_TRUE(area.UnitTypeToModel.has_value());
    ASSERT_EQ(area.UnitTypeToModel->size(), 3u);
    EXPECT_TRUE((*area.UnitTypeToModel)[0].IsUnlocked);
    EXPECT_EQ((*area.UnitTypeToModel)[0].Lvl, 2);
    EXPECT_FALSE((*area.UnitTypeToModel)[2].IsUnlocked);
    EXPECT_EQ(area.UpgradeSpawnTimeLvl, 4);
    EXPECT_EQ(copy->Game->Currency->Ms, 1234.5f);
    EXPECT_EQ(copy->Game->Currency->Mh, 7);
    EXPECT_TRUE(copy->Game->Tutor->IsCompleted);
    EXPECT_EQ(copy->Game->Tutor->CurrStep, 2);
    EXPECT_EQ(copy->Stats->SecsInGameFromInstall, 3600.25f);
    EXPECT_EQ(copy->Stats->TriesInLoc, 3);
    EXPECT_TRUE(copy->Stats->IsPlayerWinLastBattle);
    EXPECT_EQ(copy->Stats->CurrentStepFromFirsts, 5);
    EXPECT_EQ(copy->Stats->CurrentLocReward, 90);
}

TEST(ModelsSerialization, AbsentRecordsStayAbsent) {
    // Only Game and Area are created; Stats, Currency, Tutor and the unit list stay absent. The
    // copy must bring them back as null or empty.
    ModelsCtx m;
    m.Game = std::make_unique<Game::ModelGame>();
    m.Game->Area = std::make_unique<Game::ModelArea>();
    auto copy = Quib::QuibSerializer::Deserialize<ModelsCtx>(Quib::QuibSerializer::Serialize(m));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GameVer, "");
    EXPECT_EQ(copy->BalanceVer, EBalanceVer::Unknown);
    EXPECT_EQ(copy->Stats, nullptr);
    ASSERT_NE(copy->Game, nullptr);
    EXPECT_EQ(copy->Game->Currency, nullptr);
    EXPECT_EQ(copy->Game->Tutor, nullptr);
    ASSERT_NE(copy->Game->Area, nullptr);
    EXPECT_FALSE(copy->Game->Area->UnitTypeToModel.has_value());
}

TEST(ModelsSerialization, FixNullsCompletesOnlyTheFirstLevels) {
    ModelsCtx m;
    m.Game = std::make_unique<Game::ModelGame>();
    // Remembers the address, to show that FixNulls fills the existing object and does not put a
    // new one in its place.
    auto* game = m.Game.get();
    m.FixNulls();
    EXPECT_EQ(m.Game.get(), game); // what exists is kept, never replaced
    ASSERT_NE(m.Game->Area, nullptr);
    EXPECT_NE(m.Game->Currency, nullptr);
    EXPECT_NE(m.Game->Tutor, nullptr);
    EXPECT_NE(m.Stats, nullptr);
    EXPECT_FALSE(m.Game->Area->UnitTypeToModel.has_value()); // the units service's to create
}
