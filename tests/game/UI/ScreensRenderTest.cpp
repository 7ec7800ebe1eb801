/*
 * Walks one running game through its screens in the order a player could reach them and writes a
 * PNG of each at several sizes. Every stage builds on the state the one before it left, so the
 * blocks cannot be reordered. Battles are ended by writing the end notice directly instead of
 * being played out.
 */
#include "engine/LogStream.h"
#include "framework/Pools/QuibPoolsContext.h"
#include "game/Contexts/GameCtx.h"
#include "game/Contexts/QuibCtx.h"
#include "game/Features/Human/Events/HumanEndGameEv.h"
#include "game/UI/EndGame/UiEndGameScreen.h"
#include "game/UI/GamePlay/UiGameplayScreen.h"
#include "game/UI/Main/UiFightScreen.h"
#include "game/UI/UiCtx.h"
#include "game/UI/Upgrade/UiUpgradeScreen.h"
#include "tests/game/Startup/RunningGame.h"
#include "uikit/Screens/ScreenSystems/Commands/ScreenShowCmd.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

using namespace Game;
using Testing::RunningGame;

namespace {

// The proportions matter more than the sizes: 540x960 is 9:16, 540x1200 is narrower at 9:20 and
// 768x1024 is wider at 3:4.
struct Shape {
    const char* Name;
    int Width, Height;
};
// The window, a tall phone and a tablet, at half their pixels.
constexpr Shape Shapes[] = {{"window", 540, 960}, {"tall-phone", 540, 1200}, {"tablet", 768, 1024}};

class ScreensRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        _home = Testing::FreshHome("screens");
        Engine::LogStream::SetEcho(false);
    }
    void TearDown() override {
        Engine::LogStream::SetEcho(true);
        std::filesystem::remove_all(_home);
    }
    void Render(RunningGame& game, const std::string& screen) {
        for (const Shape& s : Shapes) {
            const auto file = Testing::OutputDir("screens") / (screen + "-" + s.Name + ".png");
            // A failed expectation does not stop the loop, so the remaining shapes are still
            // drawn; "fight" on the tablet becomes fight-tablet.png.
            EXPECT_GT(Testing::RenderPng(game.Scene, s.Width, s.Height, file), 8) << file;
        }
    }
    std::filesystem::path _home;
};

// Every screen of the game drawn at the window's size and at phone and tablet shapes.
TEST_F(ScreensRenderTest, EveryScreenDrawsAtEveryShape) {
    RunningGame game(100000);
    game.Start(Testing::DataSkippingTutorial(_home));
    game.Frames(10);
    Render(game, "fight");

    game.PressPlay();
    game.Frames(60);
    Render(game, "gameplay");

    game.Quib().Pools().GetNfSignalWrite<Features::Human::Events::HumanEndGameEv>().AddNf().Set(0, 0, 1, true,
                                                                                                30.f, 2);
    game.Frames(60);
    Render(game, "end-win");

    game.Tap(*game.Ui().Get<UI::EndGame::UiEndGameScreen>().NextButton(0));
    game.PressPlay();
    // The win moved progress on by one location, so this loss names location 1 of area 0, where
    // the win named 0.
    game.Quib().Pools().GetNfSignalWrite<Features::Human::Events::HumanEndGameEv>().AddNf().Set(
        0, 1, 1, false, 30.f, 0);
    game.Frames(60);
    Render(game, "end-loss");

    game.Tap(*game.Ui().Get<UI::EndGame::UiEndGameScreen>().NextButton(0));
    // Asked for by command, as the footer's Upgrade button has no click listener.
    game.Quib()
        .Pools()
        .GetNfSignalWrite<KestroUiKit::Screens::ScreenSystems::Commands::ScreenShowCmd>()
        .AddNf()
        .Set<UI::Upgrade::UiUpgradeScreen>(true);
    game.Frames(30);
    Render(game, "upgrade");
}

} // namespace
