#include "game/Features/Units/Systems/UnitStep.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace Game::Testing {
namespace {

using Features::Units::Systems::UnitStep;

// A unit's step in a batch gives the same bits as the step alone, in every lane and batch size, on
// the edges of the step too: snapping to the target, no direction, negative zeros, infinities, NaN.
TEST(UnitStep, ABatchStepsEveryLaneAsAloneBitForBit) {
    constexpr float Inf = std::numeric_limits<float>::infinity();
    const float nan = std::nanf("");
    struct Setting {
        Engine::Vec2 Target;
        float Dt;
        float Arrive;
    };
    const std::vector<Setting> settings = {
        {{10.f, -0.6f}, 1.f / 60.f, 0.3f},
        {{1e-6f, -0.f}, 0.5f, 0.f},
        {{-3.f, 7.f}, 1.f / 30.f, -1.f},
    };
    struct Unit {
        Engine::Vec2 Pos;
        float Speed;
    };
    const std::vector<Unit> units = {
        {{0.f, -0.6f}, 6.f}, {{10.f, -0.6f}, 6.f}, {{9.95f, -0.6f}, 6.f}, {{-0.f, -0.f}, 0.f},
        {{1e-6f, 0.f}, 0.f}, {{2e-6f, -0.f}, 0.f}, {{0.f, 0.f}, -4.f},    {{9.f, -0.6f}, 1000.f},
        {{0.f, 0.f}, Inf},   {{0.f, 0.f}, -Inf},   {{nan, 1.f}, 6.f},     {{1e20f, -1e20f}, 6.f},
        {{-3.f, 6.9f}, 2.f}, {{4.f, 4.f}, nan},    {{-2.9f, 7.f}, 6.f},   {{0.5f, 0.25f}, 37.f},
    };
    const auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    for (const Setting& s : settings)
        for (std::size_t count = 1; count <= UnitStep::Lanes; ++count)
            for (std::size_t from = 0; from < units.size(); ++from) {
                UnitStep::Batch b;
                for (std::size_t i = 0; i < count; ++i) {
                    const Unit& u = units[(from + i) % units.size()];
                    b.X[i] = u.Pos.x;
                    b.Y[i] = u.Pos.y;
                    b.Speed[i] = u.Speed;
                }
                unsigned moved = ~0u;
                unsigned arrived = ~0u;
                UnitStep::Run(b, count, s.Target, s.Dt, s.Arrive, moved, arrived);
                EXPECT_EQ(moved >> count, 0u);
                EXPECT_EQ(arrived >> count, 0u);
                for (std::size_t i = 0; i < count; ++i) {
                    const Unit& u = units[(from + i) % units.size()];
                    const UnitStep::Result one = UnitStep::One(u.Pos, s.Target, u.Speed, s.Dt, s.Arrive);
                    SCOPED_TRACE(testing::Message() << "unit " << (from + i) % units.size() << " in lane "
                                                    << i << " of " << count << ", target " << s.Target.x);
                    EXPECT_EQ(bits(b.X[i]), bits(one.Pos.x));
                    EXPECT_EQ(bits(b.Y[i]), bits(one.Pos.y));
                    EXPECT_EQ(((moved >> i) & 1u) != 0, one.Moved);
                    EXPECT_EQ(((arrived >> i) & 1u) != 0, one.Arrived);
                }
            }
}

// The step alone, as the walk has always taken it: towards the target by speed times dt, onto it when
// that reaches, nowhere when already there.
TEST(UnitStep, AStepMovesBySpeedAndLandsOnTheTarget) {
    const Engine::Vec2 target{10.f, 0.f};
    const UnitStep::Result walk = UnitStep::One({0.f, 0.f}, target, 6.f, 0.5f, 0.3f);
    EXPECT_EQ(walk.Pos, (Engine::Vec2{3.f, 0.f}));
    EXPECT_TRUE(walk.Moved);
    EXPECT_FALSE(walk.Arrived);
    const UnitStep::Result land = UnitStep::One({8.f, 0.f}, target, 6.f, 0.5f, 0.3f);
    EXPECT_EQ(land.Pos, target);
    EXPECT_TRUE(land.Arrived);
    const UnitStep::Result there = UnitStep::One(target, target, 6.f, 0.5f, 0.3f);
    EXPECT_FALSE(there.Moved);
    EXPECT_TRUE(there.Arrived);
}

} // namespace
} // namespace Game::Testing
