#include "game/Features/Path/Components/PathComp.h"
#include "game/Features/Units/Components/UnitComp.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

using Features::Path::Components::PathComp;
using Features::Units::Components::UnitComp;

// A new speed marks the path the unit walks, however it is set; a copy of the unit, or the unit
// reset to a fresh one, marks nothing.
TEST(UnitSpeed, ANewSpeedMarksTheWalkedPathOnly) {
    PathComp path;
    UnitComp unit;
    unit.MoveSpeed = 2.f;
    EXPECT_EQ(path.SpeedChanges, 0u) << "not walked yet";
    unit.MoveSpeed.Watch(&path);
    unit.MoveSpeed = 3.f;
    UnitComp other;
    other.MoveSpeed = 5.f;
    unit.MoveSpeed = other.MoveSpeed;
    EXPECT_EQ(path.SpeedChanges, 2u);
    EXPECT_FLOAT_EQ(unit.MoveSpeed, 5.f);

    UnitComp copy = unit;
    copy.MoveSpeed = 7.f;
    UnitComp cached;
    cached = unit;
    cached.MoveSpeed = 8.f;
    EXPECT_EQ(path.SpeedChanges, 2u) << "copies walk nowhere";
    EXPECT_EQ(copy.MoveSpeed.WalkedPath(), nullptr);

    unit = UnitComp{};
    unit.MoveSpeed = 9.f;
    EXPECT_EQ(path.SpeedChanges, 2u) << "a reset unit walks nowhere";
    EXPECT_EQ(unit.MoveSpeed.WalkedPath(), nullptr);
}

} // namespace
} // namespace Game::Testing
