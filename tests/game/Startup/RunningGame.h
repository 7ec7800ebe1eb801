#pragma once

#include "engine/App/App.h"
#include "engine/App/HeadlessBackend.h"
#include "engine/App/InputScript.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneLoop.h"
#include "framework/Ecs/QuibEnt.h"
#include "game/Startup/GameStartup.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace KestroUiKit::Buttons {
class UiButton;
}
namespace Game {
class QuibCtx;
class ModelArea;
namespace UI {
class UiCtx;
}
} // namespace Game

namespace Game::Testing {

// The game as main builds it, on a headless app of at most `frames` frames (540 x 960, 1/60 s steps),
// driven by scripted pointer input.
struct RunningGame {
    static constexpr double Dt = 1.0 / 60.0;

    explicit RunningGame(std::uint64_t frames, Engine::InputScript script = {});
    // Around an app made elsewhere, e.g. the way the executable makes it; its backend must be headless.
    explicit RunningGame(std::unique_ptr<Engine::App> app);

    void Start();
    void Start(const std::filesystem::path& dataRoot);
    void Frames(int n);
    QuibCtx& Quib();
    ModelArea& Area();
    UI::UiCtx& Ui();
    bool IsPlayMode();
    int TowersCount();
    Engine::InputScript& Script();
    // Where a tower's view is on the window.
    Engine::Vec2 ScreenOf(Quib::QuibEnt tower);
    // A press and release on the middle of a button by the pointer, then a few frames.
    void Tap(const KestroUiKit::Buttons::UiButton& button);
    // The fight screen's play button.
    void PressPlay();
    // A pointer gesture from a to b over `steps` frames, starting next frame.
    void Gesture(Engine::Vec2 a, Engine::Vec2 b, int steps);

    std::unique_ptr<Engine::App> App;
    Engine::Scene Scene;
    Engine::SceneLoop Loop;
    GameStartup Startup;
};

// A fresh, empty folder for a test's saves and preferences (QUIB_HOME points there), under the build's
// own test folder: other checkouts run the same tests at the same time.
std::filesystem::path FreshHome(const std::string& name);
// A copy of the shipped data under `home` whose game settings skip the tutorial for new games.
std::filesystem::path DataSkippingTutorial(const std::filesystem::path& home);
// Where a test leaves pictures for a person to look at: QUIB_TEST_OUTPUT, else the build's
// test-output folder; `sub` under it, created.
std::filesystem::path OutputDir(const std::string& sub);

// Draws the scene's world and canvases at width x height into a PNG; returns how many different
// colours a sampling of the image found (0 when it could not be written or read back).
int RenderPng(Engine::Scene& scene, int width, int height, const std::filesystem::path& file);

} // namespace Game::Testing
