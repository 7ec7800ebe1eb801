/*
 * Checks the engine clock, whose state is static: Advance takes a frame's real seconds, limits
 * them, and feeds both the unscaled and the scaled time. The fixture resets the clock around each
 * test, so no scale, time or frame count leaks into the next one.
 */
#include "engine/Time.h"

#include <gtest/gtest.h>
#include <limits>

using namespace Engine;

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }
};

TEST_F(TimeTest, AdvanceAccumulatesScaledAndUnscaledTime) {
    Time::Advance(0.1);
    Time::SetScale(0.5f);
    // The scale counts from this frame on, not for time already passed: 0.1 + 0.2 * 0.5 = 0.2
    // scaled, against 0.3 unscaled.
    Time::Advance(0.2);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 0.2f);
    EXPECT_FLOAT_EQ(Time::Delta(), 0.1f);
    EXPECT_FLOAT_EQ(Time::UnscaledNow(), 0.3f);
    EXPECT_FLOAT_EQ(Time::Now(), 0.2f);
    EXPECT_EQ(Time::FrameCount(), 2u);
}

TEST_F(TimeTest, ScaleZeroFreezesScaledTimeOnly) {
    Time::Advance(0.1);
    Time::SetScale(0);
    for (int i = 0; i < 10; ++i)
        Time::Advance(0.1);
    // The ten frozen frames add nothing to the 0.1 before them, while unscaled time runs on to 0.1
    // + 10 * 0.1 = 1.1.
    EXPECT_FLOAT_EQ(Time::Now(), 0.1f);
    EXPECT_EQ(Time::Delta(), 0.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledNow(), 1.1f);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 0.1f);
}

TEST_F(TimeTest, DeltaIsCappedAndNeverNegative) {
    struct Case {
        double Real;
        double Expected;
    };
    const Case cases[] = {
        {5.0, Time::MaxDelta},
        {Time::MaxDelta, Time::MaxDelta},
        {0.25, 0.25},
        {-1.0, 0.0},
        {std::numeric_limits<double>::quiet_NaN(), 0.0},
        {std::numeric_limits<double>::infinity(), Time::MaxDelta},
    };
    for (const Case& c : cases) {
        Time::Reset();
        // A scale of 2 shows that the cap comes before scaling: 5 real seconds give MaxDelta
        // unscaled but 2 * MaxDelta scaled.
        Time::SetScale(2);
        Time::Advance(c.Real);
        EXPECT_FLOAT_EQ(Time::UnscaledDelta(), static_cast<float>(c.Expected)) << c.Real;
        EXPECT_FLOAT_EQ(Time::Delta(), static_cast<float>(2 * c.Expected)) << c.Real;
    }
}

TEST_F(TimeTest, BadScalesBecomeZero) {
    // An infinite scale drops to 0, unlike an infinite delta, which is capped.
    for (float bad :
         {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        Time::SetScale(bad);
        EXPECT_EQ(Time::Scale(), 0.0f) << bad;
    }
}

TEST_F(TimeTest, ResetRestoresTheStart) {
    Time::SetScale(3);
    Time::Advance(0.1);
    Time::Reset();
    EXPECT_EQ(Time::Now(), 0.0f);
    EXPECT_EQ(Time::UnscaledNow(), 0.0f);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(Time::FrameCount(), 0u);
}
