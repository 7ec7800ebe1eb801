/*
 * Starts the program: parses the command line, checks for the data folder, creates the app, starts
 * the game on that data and hands control to the app's loop, whose result becomes the exit status.
 * A bad command line exits with 2; a missing folder, an app that can't be created or a data error
 * exits with 1. Run prints these failures itself, while main turns whatever else is thrown into a
 * message, a log entry and status 1.
 */
#include "debugconsole/Logger/QuibLogger.h"
#include "engine/App/CreateApp.h"
#include "engine/OutsideText.h"
#include "engine/Paths.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneLoop.h"
#include "game/Configs/Loading/DataError.h"
#include "game/Startup/GameStartup.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>

namespace {

// The program's name: its data folder under the data home (where saved progress is found),
// its usage line. The window says it with a capital.
constexpr std::string_view AppName = "towers";
constexpr std::string_view WindowTitle = "Towers";

enum class EMainLogTag { Exception };

constexpr std::string_view EnumName(EMainLogTag) {
    return "Exception";
}

int Run(int argc, char** argv) {
    Engine::Paths::SetAppName(AppName);
    std::string error;
    const auto options = Engine::LaunchOptions::Parse(std::span<const char* const>(argv, argc), error);
    if (!options) {
        std::fprintf(stderr, "towers: %s\n%s\n", error.c_str(),
                     Engine::LaunchOptions::Usage(AppName).c_str());
        return 2;
    }
    const auto dataRoot = Game::DataLoader::DefaultRoot();
    std::error_code ec;
    // With ec, a path that can't be examined gives false instead of throwing, so it takes the same
    // exit as a missing folder.
    if (!std::filesystem::is_directory(dataRoot, ec)) {
        std::fprintf(stderr, "towers: no data folder at %s; set QUIB_DATA_DIR to the game's data folder\n",
                     Engine::OutsideText::Escape(dataRoot.string(), 512).c_str());
        return 1;
    }
    Engine::SdlOptions window;
    window.Title = WindowTitle;
    auto app = Engine::CreateApp(*options, error, window);
    if (!app) {
        std::fprintf(stderr, "towers: %s; run with --headless to play without a window\n", error.c_str());
        return 1;
    }
    Engine::Scene scene;
    Engine::SceneLoop loop(*app, scene);
    Game::GameStartup startup(*app, scene);
    try {
        startup.Start(dataRoot);
    } catch (const Game::DataError& e) {
        std::fprintf(stderr, "towers: %s\n", e.what());
        return 1;
    }
    // The app gets a pointer to a local, which stays valid because startup lives until the app's
    // Run has returned.
    app->SetGame(&startup);
    return app->Run();
}

} // namespace

int main(int argc, char** argv) {
    // Whatever a library throws ends here as one line, in the log file too, never as an abort.
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "towers: %s\n", Engine::OutsideText::Escape(e.what(), 1024).c_str());
        Quib::QuibLogger::Err(EMainLogTag::Exception, e.what());
    } catch (...) {
        std::fprintf(stderr, "towers: unknown error\n");
        Quib::QuibLogger::Err(EMainLogTag::Exception, "unknown error");
    }
    // Reached only after a catch; a normal return from Run leaves from inside the try.
    Quib::QuibLogger::SaveToFile();
    return 1;
}
