/*
 * Pins down how show and hide commands turn into opened and closed screens. Tests script a writer
 * inside a World; World::Do runs one frame to write the commands and a second to carry them out,
 * then returns the second frame's hooks and events. At most one stacked screen opens per frame,
 * chosen by priority, and it needs an empty stack, a screen that accepts it, or leave to close
 * those that refuse. Plain screens skip these rules.
 */
#include "ScreensFixture.h"

#include <climits>
#include <gtest/gtest.h>

namespace ScreensFixture {
namespace {

using L = Log;

class ScreensSystemTest : public ::testing::Test {
protected:
    World w;

    // The stack as the service mirrors it must match what the screens say.
    void ExpectShown(std::initializer_list<std::type_index> shown) {
        // Goes through all six screens of the World, so one left open by mistake fails as surely
        // as one that did not open.
        for (std::type_index t :
             {std::type_index(typeid(A)), std::type_index(typeid(B)), std::type_index(typeid(C)),
              std::type_index(typeid(D)), std::type_index(typeid(P)), std::type_index(typeid(Q))}) {
            const bool expected = std::find(shown.begin(), shown.end(), t) != shown.end();
            EXPECT_EQ(w.Service().IsScreenShown(t), expected) << Quib::ShortNameOf(t);
            EXPECT_EQ(w.uiCtx->Get(t).IsShown(), expected) << Quib::ShortNameOf(t);
        }
    }
    // Builds the stack from the bottom up. The accept lists are needed because these shows do not
    // ask to hide the current screen.
    void StackABC() {
        w.Screen<A>().Accept<B>();
        w.Screen<B>().Accept<C>();
        w.ShowNow<A>();
        w.ShowNow<B>();
        w.ShowNow<C>();
        ExpectShown({typeid(A), typeid(B), typeid(C)});
    }
};

TEST_F(ScreensSystemTest, ScreensStartInitialisedAndHidden) {
    EXPECT_FALSE(w.Service().IsAnyScreenShown());
    // An empty optional would fail here too: the shower must already hold a definite hidden state.
    EXPECT_EQ(w.Screen<A>().Shower().IsShown(), std::optional<bool>(false));
    EXPECT_TRUE(w.Step().Hooks.empty());
}

TEST_F(ScreensSystemTest, ShowAndHideOfOneScreenInOneFrameCancel) {
    // From hidden: nothing opens, no event.
    Frame f = w.Do([](CommandWriter& c) {
        World::Show<A>(c);
        World::Hide<A>(c);
    });
    EXPECT_EQ(f.Hooks, L{});
    EXPECT_EQ(f.Shown, L{});
    EXPECT_EQ(f.Hidden, L{});
    ExpectShown({});
    // From shown: it stays shown, no event.
    w.ShowNow<A>();
    // The order is reversed here, yet no hook runs: the pair is dropped, not played back as a
    // close and a reopen.
    f = w.Do([](CommandWriter& c) {
        World::Hide<A>(c);
        World::Show<A>(c);
    });
    EXPECT_EQ(f.Hooks, L{});
    EXPECT_EQ(f.Hidden, L{});
    ExpectShown({typeid(A)});
}

TEST_F(ScreensSystemTest, SecondHideOfAFrameSurvivesTheCancel) {
    w.ShowNow<A>();
    const Frame f = w.Do([](CommandWriter& c) {
        World::Hide<A>(c);
        World::Show<A>(c);
        // One show cancels one hide, so of two hides and one show a single hide is left, and it
        // closes A.
        World::Hide<A>(c);
    });
    EXPECT_EQ(f.Hidden, L{"A"});
    EXPECT_EQ(f.Shown, L{});
    ExpectShown({});
}

TEST_F(ScreensSystemTest, CancelOnlyTouchesItsOwnType) {
    w.ShowNow<A>();
    const Frame f = w.Do([](CommandWriter& c) {
        World::Hide<A>(c);
        // P's show stands between A's two commands and must neither be cancelled nor keep them
        // from finding each other.
        World::Show<P>(c);
        World::Show<A>(c);
    });
    EXPECT_EQ(f.Shown, L{"P"});
    EXPECT_EQ(f.Hidden, L{});
    ExpectShown({typeid(A), typeid(P)});
}

TEST_F(ScreensSystemTest, HidingAStackedScreenHidesWhatStandsAboveItTopFirst) {
    StackABC();
    const Frame f = w.HideNow<A>();
    // The extra parentheses keep the preprocessor from splitting the braced list at its comma.
    EXPECT_EQ(f.Hooks, (L{"-C", "-B", "-A"}));
    EXPECT_EQ(f.Hidden, (L{"C", "B", "A"}));
    ExpectShown({});
    EXPECT_FALSE(w.Service().IsAnyHierarchicalScreenShown());
}

TEST_F(ScreensSystemTest, HidingTheMiddleScreenKeepsTheOnesBelow) {
    StackABC();
    const Frame f = w.HideNow<B>();
    // Closing runs from the top down to the named screen and stops there: C goes because it stands
    // on B, and A stays.
    EXPECT_EQ(f.Hidden, (L{"C", "B"}));
    ExpectShown({typeid(A)});
    // A is the top again: a screen it accepts opens on it without CanHideCurrent.
    EXPECT_EQ(w.ShowNow<B>().Shown, L{"B"});
}

TEST_F(ScreensSystemTest, HidingTheOnlyStackedScreenEmptiesTheStack) {
    w.ShowNow<A>();
    EXPECT_EQ(w.HideNow<A>().Hidden, L{"A"});
    EXPECT_FALSE(w.Service().IsAnyHierarchicalScreenShown());
    // An empty stack takes any stacked screen.
    EXPECT_EQ(w.ShowNow<D>().Shown, L{"D"});
}

TEST_F(ScreensSystemTest, HidesOfScreensNotShownAreIgnored) {
    const Frame f = w.Do([](CommandWriter& c) {
        World::Hide<A>(c);
        World::Hide<P>(c);
        // Hiding a screen that is not in the scene is harmless, whereas showing one throws.
        c.Hide.AddNf().Set(typeid(UiMissingScreen));
    });
    EXPECT_EQ(f.Hooks, L{});
    EXPECT_EQ(f.Hidden, L{});
}

TEST_F(ScreensSystemTest, StackedShowWithoutHideCurrentNeedsTheTopToAcceptIt) {
    w.ShowNow<A>();
    EXPECT_EQ(w.ShowNow<B>(false).Hooks, L{}); // A refuses B: nothing opens
    EXPECT_EQ(w.Step().Hooks, L{});            // and the command is gone
    ExpectShown({typeid(A)});
    // The same command that failed above now works, so the accept list is consulted at each show.
    w.Screen<A>().Accept<B>();
    EXPECT_EQ(w.ShowNow<B>(false).Hooks, L{"+B"});
    ExpectShown({typeid(A), typeid(B)});
}

TEST_F(ScreensSystemTest, StackedShowWithHideCurrentClosesScreensThatRefuseIt) {
    w.Screen<A>().Accept<B>();
    w.ShowNow<A>();
    w.ShowNow<B>();
    const Frame f = w.ShowNow<C>(true);
    // B refuses C and is closed, then A refuses it and is closed, and C opens on the empty stack.
    EXPECT_EQ(f.Hooks, (L{"-B", "-A", "+C"}));
    EXPECT_EQ(f.Hidden, (L{"B", "A"}));
    EXPECT_EQ(f.Shown, L{"C"});
    ExpectShown({typeid(C)});
}

TEST_F(ScreensSystemTest, StackedShowWithHideCurrentStopsAtTheFirstScreenThatAcceptsIt) {
    w.Screen<A>().Accept<B>().Accept<C>();
    w.ShowNow<A>();
    w.ShowNow<B>();
    // The search goes down from the top: B refuses C and closes, A accepts it and stays open
    // beneath it.
    EXPECT_EQ(w.ShowNow<C>(true).Hooks, (L{"-B", "+C"}));
    ExpectShown({typeid(A), typeid(C)});
}

// A screen that allows only direct hides blocks a CanHideCurrent show, unless a screen above it
// accepts the newcomer.
TEST_F(ScreensSystemTest, OnlyDirectHideScreensBlockHideCurrentShows) {
    // The stack is A at the bottom with B on top, and hooks lists what showing C with
    // CanHideCurrent should run. In the third row B could close but A below it could not, so B
    // must stay open as well: nothing is hidden unless the show can go through. In the last two
    // rows B accepts C, so nothing has to close.
    struct Case {
        bool bottomStubborn;
        bool topStubborn;
        bool topAcceptsC;
        L hooks;
    };
    const Case cases[] = {
        {false, false, false, {"-B", "-A", "+C"}},
        {false, true, false, {}},
        {true, false, false, {}},
        {false, true, true, {"+C"}},
        {true, false, true, {"+C"}},
    };
    for (const Case& c : cases) {
        // A new World for each case, because accept lists and open screens would carry over.
        World world;
        world.Screen<A>().Accept<B>().OnlyDirectHide = c.bottomStubborn;
        world.Screen<B>().OnlyDirectHide = c.topStubborn;
        if (c.topAcceptsC) world.Screen<B>().Accept<C>();
        world.ShowNow<A>();
        world.ShowNow<B>();
        EXPECT_EQ(world.ShowNow<C>(true).Hooks, c.hooks)
            << c.bottomStubborn << c.topStubborn << c.topAcceptsC;
        // A direct hide still works.
        if (c.hooks.empty()) {
            // A stubborn B is closed as well when the hide names A beneath it.
            EXPECT_EQ(world.HideNow<A>().Hidden, (L{"B", "A"}));
        }
    }
}

TEST_F(ScreensSystemTest, OnlyOneStackedScreenOpensPerFrameByPriority) {
    struct Case {
        const char* name;
        std::optional<int> priorityB;
        std::optional<int> priorityC;
        L shown;
    };
    // B's command is written first, so a row that expects C shows the number beating the order. In
    // the fourth row B has no entry and counts as 50, losing to C's 49; in the fifth B's 51 loses
    // to C's 50. A screen at INT_MAX does not open even when no candidate has a lower number.
    const Case cases[] = {
        {"tie at default: first command", std::nullopt, std::nullopt, {"B"}},
        {"tie at equal numbers: first command", 7, 7, {"B"}},
        {"lower number wins", 60, 40, {"C"}},
        {"default is 50", std::nullopt, 49, {"C"}},
        {"default loses to lower", 51, std::nullopt, {"C"}},
        {"largest int never wins", INT_MAX, INT_MAX, {}},
        {"largest int loses to anything", INT_MAX, 1000, {"C"}},
    };
    for (const Case& c : cases) {
        World world;
        if (c.priorityB) world.screens->Priorities[typeid(B)] = *c.priorityB;
        if (c.priorityC) world.screens->Priorities[typeid(C)] = *c.priorityC;
        const Frame f = world.Do([](CommandWriter& w) {
            World::Show<B>(w);
            World::Show<C>(w);
        });
        EXPECT_EQ(f.Shown, c.shown) << c.name;
        // A further frame shows that the loser is not kept waiting for its turn.
        EXPECT_EQ(world.Step().Shown, L{}) << c.name << ": the loser is lost";
    }
}

// A cancelled show command's place is taken by the last one of the pool, which then comes first in a tie.
TEST_F(ScreensSystemTest, CancelReordersTiesAsThePoolDoes) {
    // The pool holds A, B, C. Cancelling A moves C into its place, giving C, B; priorities are
    // equal, so the first one, C, opens.
    const Frame f = w.Do([](CommandWriter& c) {
        World::Show<A>(c);
        World::Show<B>(c);
        World::Show<C>(c);
        World::Hide<A>(c);
    });
    EXPECT_EQ(f.Shown, L{"C"});
}

TEST_F(ScreensSystemTest, CandidatesThatCannotOpenDoNotCompete) {
    w.ShowNow<A>();
    w.screens->Priorities[typeid(A)] = 0; // shown already: not a candidate
    w.screens->Priorities[typeid(B)] = 1; // A refuses it without CanHideCurrent
    // At 0 and 1, A and B would both beat C's default of 50 if they competed. Neither can open, so
    // C wins and closes A.
    const Frame f = w.Do([](CommandWriter& c) {
        World::Show<A>(c);
        World::Show<B>(c);
        World::Show<C>(c, true);
    });
    EXPECT_EQ(f.Hooks, (L{"-A", "+C"}));
}

TEST_F(ScreensSystemTest, TheWinnersFirstCommandGivesData) {
    const Frame f = w.Do([](CommandWriter& c) {
        c.Show.AddNf().Set<A>(false, ScreenData{1, "first", {}, {}}, ScreenData{2, {}, {}, {}});
        // A second command for the same screen adds neither an event nor its data: only the first
        // command's values are reported.
        c.Show.AddNf().Set<A>(false, ScreenData{3, "second", {}, {}}, ScreenData{});
    });
    ASSERT_EQ(f.Shown, L{"A"});
    const ScreenShownEv& ev = w.reader->ShownRecords.at(0);
    EXPECT_TRUE(ev.Is<A>());
    EXPECT_EQ(ev.DataA().Int, 1);
    EXPECT_EQ(ev.DataA().Str, "first");
    EXPECT_EQ(ev.DataB().Int, 2);
}

TEST_F(ScreensSystemTest, ShowWithoutDataReportsEmptyData) {
    const Quib::QuibDataPtr ptr{typeid(int), 3, 4};
    // P is shown first with its first data block filled in, so values left behind from it would
    // show up in A's event below.
    w.Do([&](CommandWriter& c) { c.Show.AddNf().Set<P>(false, ScreenData{5, "x", ptr, 6}, ScreenData{}); });
    EXPECT_EQ(w.reader->ShownRecords.at(0).DataA().Ptr, ptr);
    EXPECT_EQ(std::any_cast<int>(w.reader->ShownRecords.at(0).DataA().Ref), 6);
    w.ShowNow<A>();
    // Fetched again after the show, because the reader clears its records in every run and earlier
    // references end there.
    const ScreenShownEv& ev = w.reader->ShownRecords.at(0);
    for (const ScreenData* d : {&ev.DataA(), &ev.DataB()}) {
        EXPECT_EQ(d->Int, 0);
        EXPECT_EQ(d->Str, "");
        EXPECT_FALSE(d->Ptr.HasType());
        EXPECT_FALSE(d->Ref.has_value());
    }
}

TEST_F(ScreensSystemTest, ShowingAShownStackedScreenIsIgnored) {
    w.ShowNow<A>();
    // Leave to hide the current screen does not make A close and reopen itself.
    const Frame f = w.ShowNow<A>(true);
    EXPECT_EQ(f.Hooks, L{});
    EXPECT_EQ(f.Shown, L{});
    EXPECT_EQ(w.Screen<A>().PreShowCount, 1);
}

TEST_F(ScreensSystemTest, PlainScreensStandApartFromTheStack) {
    w.ShowNow<A>();
    // Plain screens open first, every one of them, beside a stacked winner.
    Frame f = w.Do([](CommandWriter& c) {
        World::Show<B>(c, true);
        World::Show<P>(c);
        World::Show<Q>(c);
    });
    // B's command was written first, so this order comes from the system and not from the
    // commands.
    EXPECT_EQ(f.Hooks, (L{"+P", "+Q", "-A", "+B"}));
    ExpectShown({typeid(B), typeid(P), typeid(Q)});
    // Hiding a plain screen leaves the stack alone; hiding the stack leaves plain screens alone.
    EXPECT_EQ(w.HideNow<P>().Hidden, L{"P"});
    EXPECT_EQ(w.HideNow<B>().Hidden, L{"B"});
    ExpectShown({typeid(Q)});
    EXPECT_TRUE(w.Service().IsAnyScreenShown());
    EXPECT_FALSE(w.Service().IsAnyHierarchicalScreenShown());
}

TEST_F(ScreensSystemTest, PlainScreenShownTwiceReportsTwiceButShowsOnce) {
    w.ShowNow<P>();
    const Frame f = w.ShowNow<P>();
    // For a plain screen the event answers the command, even with nothing to change. A stacked
    // screen that is already shown gives no event.
    EXPECT_EQ(f.Shown, L{"P"});
    EXPECT_EQ(f.Hooks, L{});
    EXPECT_EQ(w.Screen<P>().PreShowCount, 1);
    EXPECT_EQ(w.HideNow<P>().Hidden, L{"P"}); // one hide is enough
}

TEST_F(ScreensSystemTest, AllowListNarrowsStackedScreensOnly) {
    auto allowed = std::make_shared<KestroUiKit::Screens::ScreenSystems::ScreenTypeSet>();
    allowed->insert(typeid(B));
    w.Service().SetTemporallyAllowedScreens(allowed);
    // The stack is empty here, so only the allow list can have stopped A.
    EXPECT_EQ(w.ShowNow<A>().Shown, L{});
    EXPECT_EQ(w.ShowNow<P>().Shown, L{"P"}); // plain screens are not asked
    allowed->insert(typeid(A));              // the owner's later change counts
    EXPECT_EQ(w.ShowNow<A>().Shown, L{"A"});
    w.Service().ResetTemporallyAllowedScreens();
    // C was never in the list, so it opens only because the list is gone. It needs CanHideCurrent
    // since A is on the stack and refuses it.
    EXPECT_EQ(w.ShowNow<C>(true).Shown, L{"C"});
}

TEST_F(ScreensSystemTest, ShowOfAnUnknownScreenBreaksTheRun) {
    w.writerBefore->Script = [](CommandWriter& c) { c.Show.AddNf().Set<UiMissingScreen>(false); };
    // This run only writes the command; the screen is looked up, and the exception thrown, in the
    // next one.
    w.Step();
    try {
        w.Step();
        FAIL() << "no exception";
    } catch (const Quib::Error& e) {
        EXPECT_STREQ(e.what(), "screen UiMissingScreen does not exist");
    }
}

// Commands are next-frame signals: a system's command takes effect in the next run wherever the
// system runs; a command written between runs (a screen's touch callback) in the run after that.
TEST_F(ScreensSystemTest, FrameInWhichACommandTakesEffect) {
    // This writer is listed after the screens system and the one used below is listed before it;
    // both see their command carried out exactly one run later.
    w.writerAfter->Script = [](CommandWriter& c) { World::Show<A>(c); };
    EXPECT_EQ(w.Step().Shown, L{});
    EXPECT_EQ(w.Step().Shown, L{"A"});

    w.writerBefore->Script = [](CommandWriter& c) { World::Show<P>(c); };
    EXPECT_EQ(w.Step().Shown, L{});
    EXPECT_EQ(w.Step().Shown, L{"P"});

    auto hide = w.ecs.Pools().GetNfSignalWrite<ScreenHideCmd>();
    // Written outside a run, so the first Step only makes it current, the second hides A, and the
    // third shows it is not carried out again.
    hide.AddNf().Set(w.Screen<A>());
    EXPECT_EQ(w.Step().Hidden, L{});
    EXPECT_EQ(w.Step().Hidden, L{"A"});
    EXPECT_EQ(w.Step().Hidden, L{});
}

// A command a screen writes while it is being shown (inside the run) is carried out in the next run.
TEST_F(ScreensSystemTest, CommandWrittenByAScreenDuringTheRunTakesEffectNextRun) {
    auto show = w.ecs.Pools().GetNfSignalWrite<ScreenShowCmd>();
    w.Screen<A>().OnShowHook = [show] { show.AddNf().Set<P>(false); };
    EXPECT_EQ(w.ShowNow<A>().Shown, L{"A"});
    // One Step is enough because the hook ran inside a run; a command written between runs would
    // need two.
    EXPECT_EQ(w.Step().Shown, L{"P"});
}

TEST(ScreensSystemStartTest, CommandsWrittenBeforeTheFirstRunAreDiscarded) {
    // Built like World, but a command is written before the first run.
    Engine::Scene scene;
    const Engine::ObjectHandle root = scene.Create("ui");
    scene.Get(scene.Create("a", root))->AddComponent<A>();
    auto& ui = scene.Get(root)->AddComponent<TestUiCtx>();
    ui.Init();
    Context ecs;
    InitData data;
    ecs.Main().Add<TestScreensSystem>(ui);
    ecs.Init(data, data);
    ecs.RequestFeaturesGroupSwitchOnNextRun(0);
    ecs.Pools().GetNfSignalWrite<ScreenShowCmd>().AddNf().Set<A>(false);
    // A command written between runs would normally take effect in the second run. Three runs go
    // past that point, so a hidden A means the command was dropped and not merely late.
    for (int i = 0; i < 3; ++i)
        ecs.Run();
    EXPECT_FALSE(ui.Get<A>().IsShown());
}

TEST_F(ScreensSystemTest, HooksSeeTheNewStateBeforeTheCanvasesSwitch) {
    w.ShowNow<A>();
    // Both hooks write this flag and the last one to run decides it: true after a show and false
    // after a hide mean IsShown had switched before the hook ran.
    EXPECT_TRUE(w.Screen<A>().ShownSeenInHook);
    EXPECT_EQ(w.Screen<A>().Shower().IsShown(), std::optional<bool>(true));
    w.HideNow<A>();
    EXPECT_FALSE(w.Screen<A>().ShownSeenInHook);
    EXPECT_EQ(w.Screen<A>().Shower().IsShown(), std::optional<bool>(false));
}

TEST_F(ScreensSystemTest, WhetherAScreenIsStackedIsAskedEveryTime) {
    w.Screen<P>().Plain = false; // P is stacked from now on
    w.ShowNow<A>();
    EXPECT_EQ(w.ShowNow<P>().Shown, L{}); // A refuses it
    w.Screen<A>().Plain = true;           // A turns plain while shown; hiding it still works
    EXPECT_EQ(w.HideNow<A>().Hidden, L{"A"});
    // P does not ask to hide anything and A refuses it, so it can open only if hiding A really
    // took it off the stack, although A had turned plain meanwhile.
    EXPECT_EQ(w.ShowNow<P>().Shown, L{"P"});
}

} // namespace
} // namespace ScreensFixture
