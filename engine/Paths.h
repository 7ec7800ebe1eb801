#pragma once
#include <filesystem>

namespace Engine {

// Where the game keeps its files. QUIB_HOME, when set, holds both folders (tests and
// portable runs); otherwise they live under $XDG_DATA_HOME/towers (or ~/.local/share/towers).
// The environment is read on every call and the folder is created on demand.
class Paths {
public:
    static std::filesystem::path PersistentData();
    static std::filesystem::path Files();
    // The folder both of the above live in.
    static std::filesystem::path Root();
};

} // namespace Engine
