/*
 * Checks the vector and scalar helpers of MathHelper against small hand-worked values. Integer
 * inputs and 3-4-5 triangles keep the expected results easy to derive. Where a square root or a
 * division may round, the checks use EXPECT_FLOAT_EQ instead of exact equality.
 */
#include "game/Helpers/MathHelper.h"

#include <cmath>
#include <gtest/gtest.h>

using Engine::Vec2;
using Engine::Vec3;
using Game::MathHelper;

TEST(HelpersMath, WithReplacesOneComponent) {
    EXPECT_EQ(MathHelper::WithX(Vec3{1, 2, 3}, 9), (Vec3{9, 2, 3}));
    EXPECT_EQ(MathHelper::WithY(Vec3{1, 2, 3}, 9), (Vec3{1, 9, 3}));
    EXPECT_EQ(MathHelper::WithZ(Vec3{1, 2, 3}, 9), (Vec3{1, 2, 9}));
    EXPECT_EQ(MathHelper::WithX(Vec2{1, 2}, 9), (Vec2{9, 2}));
    EXPECT_EQ(MathHelper::WithY(Vec2{1, 2}, 9), (Vec2{1, 9}));
}

TEST(HelpersMath, MoveTowardStopsAtTheTarget) {
    // Starts true so that the first call has to write false; the same variable then has to flip
    // back.
    bool reached = true;
    EXPECT_EQ(MathHelper::MoveTowardExt({0, 0}, {10, 0}, 3, reached), (Vec2{3, 0}));
    EXPECT_FALSE(reached);
    EXPECT_EQ(MathHelper::MoveTowardExt({0, 0}, {3, 4}, 5, reached), (Vec2{3, 4}));
    EXPECT_TRUE(reached);
    // Already at the target: it counts as reached even with a negative step.
    EXPECT_EQ(MathHelper::MoveTowardExt({1, 1}, {1, 1}, -2, reached), (Vec2{1, 1}));
    EXPECT_TRUE(reached);
    EXPECT_EQ(MathHelper::GetValidStepTo({10, 10}, {13, 14}, 10), (Vec2{13, 14}));
    // The offset (3, 4) has length 5, so one unit along it is (3/5, 4/5).
    auto step = MathHelper::GetValidStepTo({10, 10}, {13, 14}, 1);
    EXPECT_FLOAT_EQ(step.x, 0.6f);
    EXPECT_FLOAT_EQ(step.y, 0.8f);
}

TEST(HelpersMath, SmallHelpers) {
    EXPECT_TRUE(MathHelper::IsSame(0.1f, 0.1f));
    // nextafter gives the closest float above 1, so IsSame allows no tolerance here.
    EXPECT_FALSE(MathHelper::IsSame(1.f, std::nextafter(1.f, 2.f)));
    EXPECT_EQ(MathHelper::Min(4, -2, 7, 0), -2);
    EXPECT_EQ(MathHelper::Min(4, 3, 2, 1), 1);
}

TEST(HelpersMath, DistanceToSegment) {
    const std::tuple<Vec2, Vec2, Vec2, float> cases[] = {
        {{0, 5}, {-10, 0}, {10, 0}, 5},   // over the middle
        {{-13, 4}, {-10, 0}, {10, 0}, 5}, // past a
        {{14, -3}, {-10, 0}, {10, 0}, 5}, // past b
        {{3, 4}, {0, 0}, {0, 0}, 5},      // a segment of no length
    };
    // Past an end the distance is to that end: (-13, 4) is (-3, 4) away from a, which gives 5.
    for (const auto& [p, a, b, d] : cases)
        EXPECT_FLOAT_EQ(MathHelper::GetDistancePointToLineSegment(p, a, b), d);
}
