/*
 * Drives a ProgressFiller with a hand-run frame clock and compares the values its callback
 * receives, for a full run, an early stop and a longer duration.
 */
#include "modules/Common/Progress/ProgressFiller.h"

#include "tests/modules/support/ModulesTestSupport.h"

#include <gtest/gtest.h>

using KestroModules::Common::Progress::ProgressFiller;
using namespace ModulesTests;

TEST(ProgressFiller, FillsInTenthsOfASecondThenReportsOne) {
    FrameClock clock;
    ProgressFiller filler;
    std::vector<float> seen;
    const auto task = filler.StartFillCbProgressAsync([&](float v) { seen.push_back(v); }, 1.f);
    clock.Run(2.0, 0.05);
    ASSERT_TRUE(task.IsDone());
    ASSERT_EQ(seen.size(), 12u); // 0, ten steps, 1
    EXPECT_EQ(seen.front(), 0.f);
    EXPECT_NEAR(seen[1], 0.1f, 1e-6);
    EXPECT_NEAR(seen[10], 1.f, 1e-5);
    EXPECT_EQ(seen.back(), 1.f);
}

TEST(ProgressFiller, StopRightAfterTheStartReportsOneStepThenOne) {
    FrameClock clock;
    ProgressFiller filler;
    std::vector<float> seen;
    filler.StartFillCbProgressAsync([&](float v) { seen.push_back(v); }, 3.f);
    filler.Stop();
    clock.Run(1.0, 0.05);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], 0.f);
    // One step of 0.1 s out of 3 s is 0.1 / 3, about 0.033; the stop then skips straight to 1.
    EXPECT_NEAR(seen[1], 0.1f / 3.f, 1e-6);
    EXPECT_EQ(seen[2], 1.f);
}

TEST(ProgressFiller, ThreeSecondsTakeThirtyOneSteps) {
    FrameClock clock;
    ProgressFiller filler;
    std::vector<float> seen;
    filler.StartFillCbProgressAsync([&](float v) { seen.push_back(v); }, 3.f);
    clock.Run(5.0, 0.05);
    // 0, 31 steps and the closing 1 make 33. Step 31 stands near 31 × 0.1 / 3 = 1.033, so a
    // receiver has to cope with a value above 1.
    ASSERT_EQ(seen.size(), 33u);
    EXPECT_GT(seen[31], 1.f);
    EXPECT_EQ(seen[32], 1.f);
}
