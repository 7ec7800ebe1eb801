#include "tests/game/Battle/Scenario.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <sstream>

namespace Game::Testing {
namespace {

// desert_1 with its enemies and turret, the pointer player on the human side, seed 4242: the world
// hash every 10 s of a 60 s battle. Any change to a battle rule, to the order of the systems or to
// the number or order of random draws changes these; an optimisation must leave them as they are.
constexpr int HashEvery = 600;
constexpr std::array<std::uint64_t, 6> Golden{
    0x3022d136df2d401bull, 0xd622d7a875f3fd6aull, 0x0a3a5877a321edbcull,
    0xbf406793ffbc890full, 0x590f8c0cdc8761c8ull, 0x3898c02938b30991ull,
};

std::string AsLiteral(const std::vector<std::uint64_t>& hashes) {
    std::ostringstream out;
    out << "    ";
    for (const auto h : hashes) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "0x%016llxull, ", static_cast<unsigned long long>(h));
        out << buf;
    }
    return out.str();
}

TEST(GoldenBattle, ASeededBattleOnShippedDataKeepsItsStoredHashes) {
    Scenario s(1, 1, 4242);
    const auto r = s.Play(HashEvery * static_cast<int>(Golden.size()), false, HashEvery);
    ASSERT_EQ(r.Hashes.size(), Golden.size());
    EXPECT_EQ(r.Broken, "");
    EXPECT_GT(r.Drags, 0) << "the script played";
    EXPECT_GT(r.Shots, 0);
    for (std::size_t i = 0; i < Golden.size(); ++i) {
        if (r.Hashes[i] == Golden[i]) continue;
        ADD_FAILURE() << "the world first differs at frame " << (i + 1) * HashEvery
                      << ". If the battle's rules were changed on purpose (a rule, the order of the systems, "
                         "the random draws, the shipped data of desert_1), store the new values in `Golden` "
                         "in tests/game/Battle/GoldenBattleTest.cpp:\n"
                      << AsLiteral(r.Hashes)
                      << "\nand say in the commit which rule changed. If no rule was meant to change, the "
                         "change broke one: look for what acts differently before that frame.";
        break;
    }
}

} // namespace
} // namespace Game::Testing
