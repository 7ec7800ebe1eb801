#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// Where the program keeps its files. QUIB_HOME, when set, holds both folders (tests and
// portable runs); otherwise they live under $XDG_DATA_HOME/<app> (or ~/.local/share/<app>),
// <app> being the name the executable gave with SetAppName. The environment is read on every
// call and the folder is created on demand.
class Paths {
public:
    // The folder name a program that never named itself gets, so such a run (a tool, a test
    // binary) stays out of any real program's folder.
    static constexpr std::string_view UnnamedApp = "quib";

    // The executable names itself once, first thing in main, before anything opens a file.
    // Throws std::invalid_argument on a name that is no single folder name, and
    // std::logic_error on a second, different name.
    static void SetAppName(std::string_view name);
    static std::string AppName();

    static std::filesystem::path PersistentData();
    static std::filesystem::path Files();
    // The folder both of the above live in.
    static std::filesystem::path Root();
    // Root() for a program of that name (not created).
    static std::filesystem::path RootOf(std::string_view appName);
};

} // namespace Engine
