#include "tests/game/Battle/Scenario.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

// meadow_3: the player's 0 against the enemy's 1 with a neutral turret in the middle.
TEST(Scenario, ThePointerPlaysAShippedLocationToItsEndAndTheSameSeedGivesTheSameResult) {
    constexpr int maxFrames = 60 * 180;
    Scenario first(0, 3, 11);
    const auto a = first.Play(maxFrames);
    ASSERT_TRUE(a.Ended) << "no end in " << maxFrames << " frames";
    EXPECT_EQ(a.Broken, "");
    EXPECT_GT(a.Drags, 0);
    EXPECT_GT(a.Shots, 0);

    Scenario second(0, 3, 11);
    const auto b = second.Play(maxFrames);
    EXPECT_EQ(b.Frames, a.Frames);
    EXPECT_EQ(b.PlayerWon, a.PlayerWon);
    EXPECT_EQ(b.Hash, a.Hash);
    EXPECT_EQ(b, a);
}

// desert_1, another seed: a minute of play with two enemy towers and a turret, every frame checked.
TEST(Scenario, AFullSeededBattleKeepsTheInvariantsEveryFrame) {
    Scenario s(1, 1, 4242);
    const auto r = s.Play(60 * 60);
    EXPECT_EQ(r.Broken, "");
    EXPECT_GT(r.Drags, 0);
    EXPECT_GT(r.Swipes, 0);
    EXPECT_GT(r.Cuts, 0) << "a swipe cut one of the player's paths";
    EXPECT_GT(r.Shots, 0);
    EXPECT_GT(s.Rig().Units().size(), 0u);
}

} // namespace
} // namespace Game::Testing
