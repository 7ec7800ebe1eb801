#include "engine/LogStream.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "game/Contexts/GameCtx.h"
#include "game/Contexts/QuibCtx.h"
#include "game/Features/Tutorial/Services/TutorService.h"
#include "game/Models/ModelArea.h"
#include "game/Startup/GameStartup.h"
#include "game/UI/EndGame/UiEndGameScreen.h"
#include "game/UI/Splashes/UiPrivacyPolicySplash.h"
#include "game/UI/UiCtx.h"
#include "tests/game/Startup/GamePointerPlayer.h"
#include "tests/game/Startup/RunningGame.h"
#include "uikit/Buttons/UiButton.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::RunningGame;

class RestartEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        _home = Testing::FreshHome("restart");
        Engine::LogStream::SetEcho(false);
        Engine::Random::Seed(7);
    }
    void TearDown() override {
        Engine::LogStream::SetEcho(true);
        std::filesystem::remove_all(_home);
    }
    std::filesystem::path _home;
};

// A first start as a player meets it, on the game as the executable builds it, by the pointer alone:
// the privacy terms accepted, the tutorial's first battle played to its end screen, the window
// closed. The next start asks nothing and goes on where the player left.
TEST_F(RestartEndToEndTest, FirstStartTutorialBattleQuitAndRestart) {
    int step = 0, area = 0, loc = 0;
    {
        RunningGame game(RunningGame::ExecutableApp(), false);
        game.Begin();
        auto& privacy = game.Startup.PrivacySplash();
        ASSERT_TRUE(game.WaitFor([&privacy] { return privacy.Object().ActiveSelf(); }));
        game.Tap(*game.Scene.Get(privacy._confirmButton)->GetComponent<KestroUiKit::Buttons::UiButton>());
        game.WaitInteractive();
        ASSERT_TRUE(game.IsInteractive());

        auto& tutor = game.Quib().Services().Get<TutorService>();
        ASSERT_FALSE(tutor.IsCompleted());
        EXPECT_EQ(tutor.CurrStep(), 0);
        game.PressPlay();
        ASSERT_TRUE(game.IsPlayMode());
        Testing::GamePointerPlayer player(game);
        ASSERT_TRUE(player.PlayToEnd(60 * 240)) << "the first tutorial battle was not decided";
        game.Frames(60);
        auto& end = game.Ui().Get<UI::EndGame::UiEndGameScreen>();
        ASSERT_TRUE(end.IsShown());
        game.Tap(*end.NextButton(0));
        game.Frames(10);
        step = tutor.CurrStep();
        area = game.Area().CurrentArea;
        loc = game.Area().CurrentLoc;
        EXPECT_GT(step * 100 + area * 10 + loc, 0) << "the first battle moved the progress on";

        // Closing the window: quitting is a pause, which saves.
        game.Script().Quit(Engine::Time::FrameCount() + 1);
        EXPECT_EQ(game.App->Run(), 0);
    }
    RunningGame again(RunningGame::ExecutableApp(), false);
    again.Start();
    ASSERT_TRUE(again.IsInteractive()) << "the privacy terms were asked again";
    EXPECT_FALSE(again.Startup.PrivacySplash().Object().ActiveSelf());
    EXPECT_EQ(again.Quib().Services().Get<TutorService>().CurrStep(), step);
    EXPECT_EQ(again.Area().CurrentArea, area);
    EXPECT_EQ(again.Area().CurrentLoc, loc);
}

} // namespace
