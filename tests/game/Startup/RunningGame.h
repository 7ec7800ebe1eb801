#pragma once

#include "engine/App/App.h"
#include "engine/App/HeadlessBackend.h"
#include "engine/App/InputScript.h"
#include "engine/DesktopOpener.h"
#include "engine/Preferences.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneLoop.h"
#include "framework/Ecs/QuibEnt.h"
#include "game/Startup/GameStartup.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

// Remembers the documents and folders it was asked to open; opens nothing.
struct RecordingOpener final : Engine::IDesktopOpener {
    std::vector<std::string> Urls;
    bool OpenUrl(std::string_view url) override {
        Urls.emplace_back(url);
        return true;
    }
    bool OpenFolder(const std::filesystem::path& folder) override {
        Urls.push_back(folder.string());
        return true;
    }
};

// The game as main builds it, on a headless app of at most `frames` frames (540 x 960, 1/60 s steps),
// driven by scripted pointer input. Its preferences are the test home's (QUIB_HOME, set before it is
// made), with the privacy terms accepted unless told otherwise; documents are never really opened.
struct RunningGame {
    static constexpr double Dt = 1.0 / 60.0;
    // Enough for the start-up's longest waits (country 3 s, test device 1 s) with room to spare.
    static constexpr int MaxStartupFrames = 600;

    explicit RunningGame(std::uint64_t frames, Engine::InputScript script = {}, bool acceptPrivacy = true,
                         StartupPlatform platform = {});
    // Around an app made elsewhere, e.g. the way the executable makes it; its backend must be headless.
    explicit RunningGame(std::unique_ptr<Engine::App> app, bool acceptPrivacy = true,
                         StartupPlatform platform = {});

    // The start-up has finished and the loading splash is gone: touches reach the game.
    bool IsInteractive() const;
    // Starts and runs frames until the game is interactive (see WaitInteractive).
    void Start(const std::filesystem::path& dataRoot = DataLoader::DefaultRoot());
    // Frames until the game is interactive: MaxStartupFrames at once, then frames paced by the real
    // clock while a web request waits for the network (20 s at most).
    void WaitInteractive();
    // Frames, the same way, until `done` holds; whether it does.
    bool WaitFor(const std::function<bool()>& done);
    // An app the way the executable makes it for `--headless`.
    static std::unique_ptr<Engine::App> ExecutableApp();
    // Starts only: the sequence goes on in the frames that follow.
    void Begin(const std::filesystem::path& dataRoot = DataLoader::DefaultRoot());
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
    // From now on, counts what the frames allocate, not what the test does between them (a gesture's
    // script); with QUIB_ALLOC_TRACE set, each of those allocations prints where it came from.
    void CountFrameAllocations();
    // What the frames allocated since CountFrameAllocations.
    std::size_t FrameAllocations() const { return _frameAllocations; }

    std::unique_ptr<Engine::Preferences> Prefs;
    std::shared_ptr<RecordingOpener> Opener = std::make_shared<RecordingOpener>();
    std::unique_ptr<Engine::App> App;
    Engine::Scene Scene;
    Engine::SceneLoop Loop;
    GameStartup Startup;

private:
    void Frame();
    bool _countAllocations = false;
    std::size_t _frameAllocations = 0;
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
