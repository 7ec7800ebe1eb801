/*
 * Drives the tutor screen through its own methods and checks the hint panel, the finger and its
 * pulse. The fixture loads the game's configs, sets the window size, initialises the UI context
 * and only then takes the screen from it. Seconds steps the scene's tweens by a fixed amount, so a
 * test can read the scale at a chosen moment. The last test draws the screen to a picture file.
 */
#include "game/UI/Tutor/UiTutorScreen.h"

#include "engine/Scene/Scene.h"
#include "engine/Tween/TweenRunner.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/RectTransform.h"
#include "framework/Pools/QuibPoolsContext.h"
#include "game/Configs/Loading/DataLoader.h"
#include "game/UI/UiCtx.h"
#include "tests/game/Startup/RunningGame.h"
#include "tests/game/UI/UiTestCtx.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using namespace Game;
using Game::UI::Tutor::UiTutorScreen;

namespace {

constexpr float Dt = 1.f / 60.f;

struct UiTutorScreenTest : testing::Test {
    GameData data = DataLoader(DataLoader::DefaultRoot()).Load();
    Engine::Scene scene;
    Quib::QuibPoolsContext pools;
    // Keeps references to the configs and the pools, so both are declared above it and outlive it.
    Testing::UiTestCtx ctx{*data.Configs, pools, nullptr};
    UI::UiCtx& ui = UI::UiCtx::Create(scene);
    UiTutorScreen* tutor = nullptr;

    // Screens are found and registered by the context's Init.
    UiTutorScreenTest() {
        scene.MainCamera().SetScreenSize(540, 960);
        ui.Init(ctx);
        tutor = &ui.Get<UiTutorScreen>();
    }
    // Moves in whole steps: 0.5 s is 30 of them, 2.25 s is 135. Rounding keeps a quotient just
    // under 30 from losing a step in the cast.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(std::lround(s / Dt)); ++i)
            scene.Tweens().Step(Dt);
    }
    bool Active(Engine::ObjectHandle h) { return scene.Get(h)->ActiveSelf(); }
    float FingerScale() { return scene.Get(tutor->Finger())->LocalScale().x; }
    Engine::Vec2 ScreenPos(Engine::ObjectHandle h) {
        return scene.Get(h)->GetComponent<Engine::RectTransform>()->ScreenPosition();
    }
};

TEST_F(UiTutorScreenTest, IsAScreenOfTheGameThatStartsHidden) {
    EXPECT_FALSE(tutor->IsShown());
    EXPECT_FALSE(Active(tutor->GuidePanel()));
    EXPECT_FALSE(Active(tutor->Finger()));
}

TEST_F(UiTutorScreenTest, TheHintPanelShowsItsTextWhereAsked) {
    tutor->SetTextGuidePanel("Tap the upgrade button");
    tutor->SetPosGuidePanel({270.f, 500.f});
    EXPECT_TRUE(Active(tutor->GuidePanel()));
    EXPECT_EQ(tutor->TextGuidePanel(), "Tap the upgrade button");
    EXPECT_NEAR(ScreenPos(tutor->GuidePanel()).x, 270.f, 0.5f);
    EXPECT_NEAR(ScreenPos(tutor->GuidePanel()).y, 500.f, 0.5f);
}

// From 0.9 to 1.1 in half a second and back, without end; a new place restarts the pulse.
TEST_F(UiTutorScreenTest, TheFingerPulsesWhereItIsPut) {
    tutor->SetPosFingerAndPulseAnim({100.f, 200.f});
    EXPECT_TRUE(Active(tutor->Finger()));
    EXPECT_NEAR(ScreenPos(tutor->Finger()).x, 100.f, 0.5f);
    // No step has run yet, so the call itself has to set the low scale.
    EXPECT_FLOAT_EQ(FingerScale(), UiTutorScreen::PulseLow);
    Seconds(0.5f);
    EXPECT_NEAR(FingerScale(), UiTutorScreen::PulseHigh, 0.01f);
    Seconds(0.5f);
    EXPECT_NEAR(FingerScale(), UiTutorScreen::PulseLow, 0.01f);
    // The total is now 3.25 s: three full rounds of one second and a quarter, which is halfway up
    // from 0.9 to 1.1, so 1.0.
    Seconds(2.25f);
    EXPECT_NEAR(FingerScale(), 1.f, 0.01f);
    EXPECT_TRUE(tutor->IsPulsing());

    // Counted while the first pulse runs. The same count after the second call means the old tween
    // was replaced and not joined by another.
    const int running = scene.Tweens().ActiveCount();
    tutor->SetPosFingerAndPulseAnim({300.f, 400.f});
    EXPECT_EQ(scene.Tweens().ActiveCount(), running) << "the old pulse still runs";
    EXPECT_FLOAT_EQ(FingerScale(), UiTutorScreen::PulseLow);
}

TEST_F(UiTutorScreenTest, ResetStopsTheAnimationsAndHidesEverything) {
    // Taken before anything is started, so an equal count at the end shows that ResetAll leaves no
    // tween of these calls running.
    const int before = scene.Tweens().ActiveCount();
    tutor->SetPosGuidePanel({270.f, 500.f});
    tutor->SetPosFingerAndPulseAnim({100.f, 200.f});
    tutor->ResetAll();
    EXPECT_FALSE(tutor->IsPulsing());
    EXPECT_FALSE(Active(tutor->Finger()));
    EXPECT_FALSE(Active(tutor->GuidePanel()));
    EXPECT_EQ(scene.Tweens().ActiveCount(), before);
}

// Shown for a look: the panel with its hint and the finger under it.
TEST_F(UiTutorScreenTest, DrawsItsPanelAndFinger) {
    // Nothing in the game shows it; its canvas is switched on by hand.
    tutor->Object().GetComponent<Engine::Canvas>()->SetEnabled(true);
    tutor->SetTextGuidePanel("Tap here to make your units stronger.");
    tutor->SetPosGuidePanel({270.f, 560.f});
    tutor->SetPosFingerAndPulseAnim({270.f, 380.f});
    // An unset or empty variable falls back to test-output under the current directory.
    const char* dir = std::getenv("QUIB_TEST_OUTPUT");
    const std::filesystem::path out = dir && *dir ? dir : std::filesystem::current_path() / "test-output";
    // Does nothing when the directory is already there.
    std::filesystem::create_directories(out);
    EXPECT_GT(Testing::RenderPng(scene, 540, 960, out / "ui-tutor-screen.png"), 3);
}

} // namespace
