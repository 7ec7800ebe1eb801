#include "engine/App/CreateApp.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneLoop.h"
#include "game/Configs/Loading/DataError.h"
#include "game/Startup/GameStartup.h"

#include <cstdio>
#include <span>
#include <string>

int main(int argc, char** argv) {
    std::string error;
    const auto options = Engine::LaunchOptions::Parse(std::span<const char* const>(argv, argc), error);
    if (!options) {
        std::fprintf(stderr, "towers: %s\n%s\n", error.c_str(), Engine::LaunchOptions::Usage);
        return 2;
    }
    auto app = Engine::CreateApp(*options, error);
    if (!app) {
        std::fprintf(stderr, "towers: %s; run with --headless to play without a window\n", error.c_str());
        return 1;
    }
    Engine::Scene scene;
    Engine::SceneLoop loop(*app, scene);
    Game::GameStartup startup(*app, scene);
    try {
        startup.Start();
    } catch (const Game::DataError& e) {
        std::fprintf(stderr, "towers: %s\n", e.what());
        return 1;
    }
    app->SetGame(&startup);
    return app->Run();
}
