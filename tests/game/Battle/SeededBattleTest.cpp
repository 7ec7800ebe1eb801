/*
 * Runs random but repeatable battles on an artificial ring of eight towers and checks that they
 * are eventful and that a seed reproduces its world. Ring describes the layout, and PlayRing plays
 * it from a scripted random stream, returning hashes and adding to the activity counts that the
 * tests look at.
 */
#include "engine/RandomStream.h"
#include "game/Features/Path/Commands/PathCreateCmd.h"
#include "tests/game/Battle/BattleFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <numbers>

namespace Game::Testing {
namespace {

// Eight towers on a ring: two for the player, two for the enemy, the rest neutral, mixed unit types.
BattleFixture::Options Ring(std::uint32_t seed, bool withEnemy = false) {
    BattleFixture::Options o;
    o.Seed = seed;
    o.WithEnemyAndTurrets = withEnemy;
    const int owners[] = {1, 0, 2, 0, 1, 0, 2, 0};
    const EUnitType types[] = {EUnitType::Easy, EUnitType::Middle, EUnitType::Hard};
    // Towers stand 45 degrees apart on a radius of 7. For i = 2 the entry is number 3 at about (0,
    // 7), owner 2, count 12, type Hard.
    for (int i = 0; i < 8; ++i) {
        const float angle = float(i) * std::numbers::pi_v<float> / 4.f;
        o.Towers.push_back(
            {i + 1, 7.f * std::cos(angle), 7.f * std::sin(angle), owners[i], 6 + 3 * (i % 3), types[i % 3]});
    }
    // Sits at the ring's centre, where the lines between opposite towers cross.
    o.Obstacles = {{0.f, 0.f, 1.5f}};
    return o;
}

// Totals over a whole run, with which the tests show that the battle had captures and fights in
// it.
struct Activity {
    int Captures = 0;
    int Duels = 0;
    int TowerFights = 0;
};

// Both sides lay and cut paths at scripted moments, as players would; returns the world hash at
// the frames asked for.
std::map<int, std::uint64_t> PlayRing(std::uint32_t seed, int frames, const std::vector<int>& hashAt,
                                      Activity* activity = nullptr, bool withEnemy = false) {
    BattleFixture f(Ring(seed, withEnemy));
    // The script has its own stream derived from the seed; seed 1 gives 7920.
    Engine::RandomStream script(seed * 7919u + 1u);
    f.StartBattle();
    std::map<int, std::uint64_t> hashes;
    std::size_t next = 0;
    for (int frame = 1; frame <= frames; ++frame) {
        if (frame % 6 == 0) {
            // Half the requests answer a path already there, which is where duels come from.
            const auto live = f.LivePaths();
            // With no live path the short circuit skips the draw, so the script depends on the
            // world too: once two runs differ, their requests drift apart as well.
            if (!live.empty() && script.Value() < 0.5f) {
                const auto& p = f.PathOf(live[std::size_t(script.Range(0, int(live.size())))]);
                f.Write<Features::Path::Commands::PathCreateCmd>().Set(p.TowerB, p.TowerA);
            } else {
                // The upper bound is exclusive, so this picks from towers 1 to 8, and both picks
                // may be the same tower.
                f.RequestPath(script.Range(1, 9), script.Range(1, 9));
            }
        }
        // 90 is a multiple of 6, so a cutting frame also carries a path request, written first.
        if (frame % 90 == 0) {
            const auto live = f.LivePaths();
            if (!live.empty()) f.CutPath(live[std::size_t(script.Range(0, int(live.size())))]);
        }
        f.Frame();
        if (activity) {
            activity->Captures += int(f.Last().OwnerChanged.size());
            activity->Duels += int(f.Last().Duels.size());
            activity->TowerFights += int(f.Last().TowerFights.size());
        }
        // hashAt must be in ascending order: next moves on only at a match, so a frame number
        // already passed would block the ones after it.
        if (next < hashAt.size() && frame == hashAt[next]) hashes[frame] = f.WorldHash(), ++next;
    }
    EXPECT_GT(f.Units().size() + f.Paths().size(), 0u) << "the script made a battle";
    return hashes;
}

TEST(SeededBattle, InvariantsHoldEveryFrame) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        Activity a;
        PlayRing(seed, 1200, {}, &a);
        EXPECT_GT(a.Captures, 0) << "seed " << seed;
        EXPECT_GT(a.Duels, 0);
        EXPECT_GT(a.TowerFights, 0);
    }
}

TEST(SeededBattle, AgainstTheEnemyWithTurretsInvariantsHold) {
    for (std::uint32_t seed : {5u, 6u}) {
        Activity a;
        PlayRing(seed, 1500, {}, &a, true);
        EXPECT_GT(a.Captures, 0) << "seed " << seed;
        EXPECT_GT(a.Duels, 0) << "seed " << seed;
    }
}

TEST(SeededBattle, SameSeedSameWorld) {
    const std::vector<int> at{200, 600, 1000};
    const auto first = PlayRing(42, 1000, at);
    const auto second = PlayRing(42, 1000, at);
    // Guards the comparison below, since two empty maps would also be equal.
    ASSERT_EQ(first.size(), at.size());
    EXPECT_EQ(first, second);
    // Another seed has to lead to another world, or the equality above would say little.
    const auto other = PlayRing(43, 1000, at);
    EXPECT_NE(first.at(1000), other.at(1000));
    EXPECT_EQ(PlayRing(44, 800, {800}, nullptr, true), PlayRing(44, 800, {800}, nullptr, true));
}

} // namespace
} // namespace Game::Testing
