/*
 * Runs the whole game inside a test, on a headless backend, one fixed 1/60 s step at a time.
 * Pointer helpers write events into the backend's input script for coming frames and then run
 * enough frames to play them. Waiting, tapping and gestures go through Frame, which can also add
 * up allocations. The free functions prepare a home folder and data for a run, and turn the scene
 * into a picture that can be checked for content. A home has to be set up before the game object,
 * because the constructors work out the preferences path at once.
 */
#include "tests/game/Startup/RunningGame.h"

#include "engine/App/CreateApp.h"
#include "engine/Paths.h"
#include "engine/Render/SoftwareCanvas.h"
#include "engine/Time.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/UiRenderer.h"
#include "framework/Ecs/QuibFilter.h"
#include "game/Configs/Loading/DataLoader.h"
#include "game/Contexts/GameCtx.h"
#include "game/Contexts/QuibCtx.h"
#include "game/Features/Battle/Services/BattleService.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Models/ModelArea.h"
#include "game/Models/ModelGame.h"
#include "game/Models/ModelsCtx.h"
#include "game/UI/Main/UiFightScreen.h"
#include "game/UI/Splashes/UiLoadingSplash.h"
#include "game/UI/Splashes/UiPrivacyPolicySplash.h"
#include "game/UI/UiCtx.h"
#include "game/World/WorldTower.h"
#include "tests/support/AllocationCounter.h"
#include "uikit/Buttons/UiButton.h"

#include <SDL_image.h>
#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace Game::Testing {

using Features::Towers::Components::TowerComp;

namespace {

// Fills in only what the caller left empty, so a test can pass its own preferences or opener. The
// platform keeps a plain pointer to prefs, which must therefore outlive it.
StartupPlatform WithTestParts(StartupPlatform platform, Engine::Preferences& prefs,
                              std::shared_ptr<RecordingOpener> opener) {
    if (!platform.Prefs) platform.Prefs = &prefs;
    if (!platform.Opener) platform.Opener = std::move(opener);
    return platform;
}

} // namespace

RunningGame::RunningGame(std::uint64_t frames, Engine::InputScript script, bool acceptPrivacy,
                         StartupPlatform platform)
    : Prefs(std::make_unique<Engine::Preferences>(Engine::Paths::PersistentData() / "prefs.json")),
      App(std::make_unique<Engine::App>(
          std::make_unique<Engine::HeadlessBackend>(Engine::HeadlessOptions{frames}, std::move(script)))),
      Loop(*App, Scene), Startup(*App, Scene, WithTestParts(std::move(platform), *Prefs, Opener)) {
    // Written after Startup is built but before Begin starts its sequence, so the start-up finds
    // the terms already accepted.
    if (acceptPrivacy) Prefs->SetInt(UI::Splashes::UiPrivacyPolicySplash::PP_KEY, 1);
}

// The app must not be null: Loop and Startup are given a reference to it during construction.
RunningGame::RunningGame(std::unique_ptr<Engine::App> app, bool acceptPrivacy, StartupPlatform platform)
    : Prefs(std::make_unique<Engine::Preferences>(Engine::Paths::PersistentData() / "prefs.json")),
      App(std::move(app)), Loop(*App, Scene),
      Startup(*App, Scene, WithTestParts(std::move(platform), *Prefs, Opener)) {
    if (acceptPrivacy) Prefs->SetInt(UI::Splashes::UiPrivacyPolicySplash::PP_KEY, 1);
}

void RunningGame::Begin(const std::filesystem::path& dataRoot) {
    Startup.Start(dataRoot);
    App->SetGame(&Startup);
}

bool RunningGame::IsInteractive() const {
    // The splash is looked up only once the start-up reports that it has finished.
    return Startup.IsInited() && !Startup.LoadingSplash().Object().ActiveSelf();
}

void RunningGame::Start(const std::filesystem::path& dataRoot) {
    Begin(dataRoot);
    WaitInteractive();
}

std::unique_ptr<Engine::App> RunningGame::ExecutableApp() {
    const std::array<const char*, 2> args{"towers", "--headless"};
    std::string error;
    const auto options = Engine::LaunchOptions::Parse(std::span<const char* const>(args), error);
    // Throwing with the parser's own text ends the test with the cause instead of a null app.
    if (!options) throw std::logic_error(error);
    auto app = Engine::CreateApp(*options, error);
    if (!app) throw std::runtime_error(error);
    return app;
}

void RunningGame::WaitInteractive() {
    // The result is dropped, so a test that depends on success checks IsInteractive itself.
    WaitFor([this] { return IsInteractive(); });
}

// The condition is tested before each frame, so one that already holds runs none. The first loop
// covers up to 600 frames, 10 s of game time, as fast as they run.
bool RunningGame::WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < MaxStartupFrames && !done(); ++i)
        Frame();
    // A web request still waiting for the network ends on the real clock (its time-out at most).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Game time runs ahead of the real clock here: with 2 ms sleeps, 20 s allow at most about
    // 10,000 frames, or some 167 s of game time.
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Frame();
    }
    // Asked once more, so a condition met by the last frame before the deadline still counts.
    return done();
}

void RunningGame::Frames(int n) {
    for (int i = 0; i < n; ++i)
        Frame();
}

void RunningGame::CountFrameAllocations() {
    _countAllocations = true;
    // Calling this again starts the count from zero.
    _frameAllocations = 0;
}

void RunningGame::Frame() {
    if (!_countAllocations) {
        App->Frame(Dt);
        return;
    }
    const TestSupport::AllocationTrace trace;
    // Read after the trace is made, so anything its construction allocates stays out of the sum.
    const std::size_t before = TestSupport::AllocationCount();
    App->Frame(Dt);
    _frameAllocations += TestSupport::AllocationCount() - before;
}

QuibCtx& RunningGame::Quib() {
    return Startup.Ctx().Quib();
}

ModelArea& RunningGame::Area() {
    return *Startup.Ctx().Models().Game->Area;
}

UI::UiCtx& RunningGame::Ui() {
    return *Startup.Ctx().Ui();
}

bool RunningGame::IsPlayMode() {
    return Quib().Services().Get<BattleService>().IsPlayMode();
}

int RunningGame::TowersCount() {
    return Quib().Ecs().GetFilter<Quib::QuibFilter<TowerComp>>().Count();
}

Engine::InputScript& RunningGame::Script() {
    // The cast to a reference throws std::bad_cast when the backend is not headless.
    return dynamic_cast<Engine::HeadlessBackend&>(App->Backend()).Script();
}

// The entity must have a TowerComp whose view is still in the scene.
Engine::Vec2 RunningGame::ScreenOf(Quib::QuibEnt tower) {
    const auto* view = Quib().Ecs().GetCompFull<TowerComp>().Get(tower).View.Get(Scene);
    return Scene.MainCamera().WorldToScreen({view->Position(), 0.f}).XY();
}

void RunningGame::Tap(const KestroUiKit::Buttons::UiButton& button) {
    // The position is taken once, before any frame runs, so a button that moves during the tap is
    // not followed.
    const Engine::Vec2 at = button.Object().GetComponent<Engine::RectTransform>()->ScreenBounds().Center();
    // With FrameCount at 100 the move falls on frame 101, the press on 102 and the release on 103;
    // six frames leave three for the game to react.
    const std::uint64_t f = Engine::Time::FrameCount() + 1;
    Script().PointerMove(f, at.x, at.y).PointerDown(f + 1, at.x, at.y).PointerUp(f + 2, at.x, at.y);
    Frames(6);
}

void RunningGame::PressPlay() {
    Tap(*Ui().Get<UI::Main::UiFightScreen>().PlayButton(0));
}

// With FrameCount at 100 and 6 steps: move on 101, press on 102, drags on 103 to 108, release on
// 109. The 12 frames run then leave three after the release. With 0 steps the release at b
// directly follows the press at a.
void RunningGame::Gesture(Engine::Vec2 a, Engine::Vec2 b, int steps) {
    const std::uint64_t f = Engine::Time::FrameCount() + 1;
    Script().PointerMove(f, a.x, a.y).PointerDown(f + 1, a.x, a.y);
    for (int i = 1; i <= steps; ++i) {
        // Dividing as floats keeps the fractions; i starts at 1, so the last drag lands on b.
        const Engine::Vec2 p = Engine::Vec2::Lerp(a, b, static_cast<float>(i) / static_cast<float>(steps));
        Script().PointerMove(f + 1 + static_cast<std::uint64_t>(i), p.x, p.y);
    }
    Script().PointerUp(f + 2 + static_cast<std::uint64_t>(steps), b.x, b.y);
    Frames(steps + 6);
}

namespace {
std::filesystem::path TestTmp() {
    const char* tmp = std::getenv("QUIB_TEST_TMP");
    // A variable that is set but empty counts as unset.
    return tmp && *tmp ? std::filesystem::path(tmp) : std::filesystem::temp_directory_path();
}
} // namespace

std::filesystem::path FreshHome(const std::string& name) {
    // The process id keeps test processes running side by side out of each other's folders.
    auto home = TestTmp() / ("towers-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    // Changes the environment of the whole process, replacing an earlier home.
    setenv("QUIB_HOME", home.c_str(), 1);
    return home;
}

std::filesystem::path DataSkippingTutorial(const std::filesystem::path& home) {
    auto root = home / "data";
    // A recursive copy without an overwrite option fails on files that already exist, so an
    // earlier copy goes first.
    std::filesystem::remove_all(root);
    std::filesystem::copy(DataLoader::DefaultRoot(), root, std::filesystem::copy_options::recursive);
    const auto file = root / "settings" / "game.json";
    nlohmann::json settings;
    {
        // The inner scope closes the input before the same file is opened for writing.
        std::ifstream in(file);
        in >> settings;
    }
    settings["IsSkipTutorial"] = true;
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete when the root is returned.
    std::ofstream(file) << settings.dump(2);
    return root;
}

std::filesystem::path OutputDir(const std::string& sub) {
    const char* dir = std::getenv("QUIB_TEST_OUTPUT");
    std::filesystem::path out =
        (dir && *dir ? std::filesystem::path(dir) : TestTmp().parent_path() / "test-output") / sub;
    std::filesystem::create_directories(out);
    return out;
}

int RenderPng(Engine::Scene& scene, int width, int height, const std::filesystem::path& file) {
    Engine::UiRenderer ui;
    // The layout follows the size drawn at; the window's size comes back for the frames that follow.
    const int w0 = scene.MainCamera().ScreenWidth(), h0 = scene.MainCamera().ScreenHeight();
    const bool ok = Engine::SoftwareCanvas::RenderToPng(
        scene, width, height, file, [&](Engine::SceneRenderer& r) { ui.Render(scene, r); });
    // Restored before the early returns, so a failed drawing does not leave the camera at the
    // picture's size.
    scene.MainCamera().SetScreenSize(w0, h0);
    if (!ok) return 0;
    SDL_Surface* img = IMG_Load(file.c_str());
    if (!img) return 0;
    // Gives four bytes per pixel whatever format the PNG was loaded in; the sampling below reads
    // whole 32-bit values and divides the row pitch by 4 on that basis.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_RGBA32, 0);
    std::set<std::uint32_t> colours;
    // Every fourth pixel both ways: a 540 x 960 picture gives 135 x 240, or 32,400 samples.
    for (int y = 0; y < rgba->h; y += 4)
        for (int x = 0; x < rgba->w; x += 4)
            colours.insert(static_cast<const std::uint32_t*>(rgba->pixels)[y * rgba->pitch / 4 + x]);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(img);
    // A picture of one flat colour gives 1, not 0, so a check for blankness needs a higher
    // threshold.
    return static_cast<int>(colours.size());
}

} // namespace Game::Testing
