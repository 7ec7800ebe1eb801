/*
 * Checks that tutorial hint texts, which are looked up asynchronously, reach the display only
 * while they are still wanted. Each test hands TutorHints a lookup that stores the answer
 * callbacks, then fires them late, in reverse or after the hints are destroyed.
 */
#include "game/Features/Tutorial/TutorHints.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using Game::Features::Tutorial::TutorHints;

namespace {

// A lookup that answers only when told, in any order.
struct HeldLookup {
    std::vector<std::pair<std::string, TutorHints::Answer>> pending;
    // The entry stays in the list after it is answered, so indices keep matching the order of the
    // requests.
    void Answer(std::size_t i) { pending.at(i).second("text of " + pending.at(i).first); }
};

TEST(TutorHints, AnAnswerIsAppliedWhenItArrives) {
    HeldLookup lookup;
    std::vector<std::string> shown;
    TutorHints hints([&](std::string key, TutorHints::Answer a) { lookup.pending.emplace_back(key, a); },
                     [&](const std::string& text) { shown.push_back(text); });
    hints.Request("step1_1");
    EXPECT_TRUE(shown.empty());
    lookup.Answer(0);
    EXPECT_EQ(shown, std::vector<std::string>{"text of step1_1"});
}

// The older answer coming last would bring the old hint back.
TEST(TutorHints, OnlyTheLatestRequestIsApplied) {
    HeldLookup lookup;
    std::vector<std::string> shown;
    TutorHints hints([&](std::string key, TutorHints::Answer a) { lookup.pending.emplace_back(key, a); },
                     [&](const std::string& text) { shown.push_back(text); });
    hints.Request("step1_3");
    hints.Request("step1_4");
    // Newest first: the answer for step1_3 then arrives last and must be ignored.
    lookup.Answer(1);
    lookup.Answer(0);
    EXPECT_EQ(shown, std::vector<std::string>{"text of step1_4"});
}

TEST(TutorHints, AnAnswerAfterTheHintsAreGoneIsDropped) {
    HeldLookup lookup;
    int shown = 0;
    {
        // The inner block destroys the hints while the lookup still holds their callback, which
        // must then do nothing.
        TutorHints hints([&](std::string key, TutorHints::Answer a) { lookup.pending.emplace_back(key, a); },
                         [&](const std::string&) { ++shown; });
        hints.Request("step2_0");
    }
    lookup.Answer(0);
    EXPECT_EQ(shown, 0);
}

TEST(TutorHints, WithoutALookupNothingHappens) {
    // Passes when Request simply returns without throwing.
    TutorHints hints;
    hints.Request("step2_1");
}

} // namespace
