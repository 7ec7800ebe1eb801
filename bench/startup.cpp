// Start-up to the first interactive frame (start-up done, loading splash gone) with every web endpoint
// refused, on the headless backend. The time per start is the work of the whole start-up; "game_s" is
// the game time it took, which is what a player waits on a real clock (the detections' time-outs bound it).
#include "engine/App/App.h"
#include "engine/App/HeadlessBackend.h"
#include "engine/LogStream.h"
#include "engine/Preferences.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneLoop.h"
#include "engine/Time.h"
#include "game/Configs/Loading/DataLoader.h"
#include "game/Startup/GameStartup.h"
#include "game/UI/Splashes/UiLoadingSplash.h"
#include "game/UI/Splashes/UiPrivacyPolicySplash.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

struct Home {
    Home() {
        Root =
            std::filesystem::temp_directory_path() / ("towers-bench-startup-" + std::to_string(::getpid()));
        std::filesystem::remove_all(Root);
        std::filesystem::create_directories(Root);
        Data = Root / "data";
        std::filesystem::copy(Game::DataLoader::DefaultRoot(), Data,
                              std::filesystem::copy_options::recursive);
        std::ofstream(Data / "settings" / "deploy.json", std::ios::trunc)
            << R"({"DtdAppKey": "00000000-0000-0000-0000-000000000000", "CountryBaseUrl": "https://127.0.0.1:1",)"
            << R"( "TesterBaseUrl": "https://127.0.0.1:1", "TimeBaseUrl": "https://127.0.0.1:1",)"
            << R"( "TermsOfUseUrl": "https://example.com/terms", "PrivacyPolicyUrl": "https://example.com/privacy"})";
    }
    ~Home() { std::filesystem::remove_all(Root); }
    // A first start of a player who accepted the terms before: no save, no stored country or tester.
    void Fresh() const {
        std::filesystem::remove_all(Root / "persistent");
        std::filesystem::remove_all(Root / "files");
        setenv("QUIB_HOME", Root.c_str(), 1);
    }
    std::filesystem::path Root;
    std::filesystem::path Data;
};

void BM_StartupToFirstInteractiveFrameEndpointsUnreachable(benchmark::State& state) {
    Engine::LogStream::SetEcho(false);
    Home home;
    int frames = 0;
    double gameSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        home.Fresh();
        Engine::Preferences prefs(home.Root / "persistent" / "prefs.json");
        prefs.SetInt(Game::UI::Splashes::UiPrivacyPolicySplash::PP_KEY, 1);
        state.ResumeTiming();

        Engine::App app(std::make_unique<Engine::HeadlessBackend>());
        Engine::Scene scene;
        Engine::SceneLoop loop(app, scene);
        Game::StartupPlatform platform;
        platform.Prefs = &prefs;
        Game::GameStartup startup(app, scene, platform);
        startup.Start(home.Data);
        app.SetGame(&startup);
        frames = 0;
        while ((!startup.IsInited() || startup.LoadingSplash().Object().ActiveSelf()) && frames < 2000) {
            app.Frame(1.0 / 60.0);
            ++frames;
        }
        gameSeconds = Engine::Time::NowPrecise();
        if (!startup.IsInited()) state.SkipWithError("the start-up did not finish");
    }
    state.counters["frames"] = frames;
    state.counters["game_s"] = gameSeconds;
}
BENCHMARK(BM_StartupToFirstInteractiveFrameEndpointsUnreachable)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace
