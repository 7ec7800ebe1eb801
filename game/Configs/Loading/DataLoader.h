#pragma once

#include "game/Configs/ConfigsCtx.h"
#include "game/Configs/Loading/DataFiles.h"
#include "game/Configs/StartupSettings.h"
#include "game/Configs/StringTables.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

// Everything authored under data/, loaded and checked.
struct GameData {
    std::unique_ptr<ConfigsCtx> Configs;
    StartupSettings Settings;
    StringTables Strings;
    std::vector<std::string> Warnings; // content that works but is probably not what the author meant
};

// Reads the data folder with nlohmann-json and checks every rule the game relies on: one reader per
// record (the *Reader files beside this one), the rules between records in DataCrossRules.
// Bad data throws DataError (file, JSON path, what was expected); nothing half-loaded escapes.
class DataLoader {
public:
    static constexpr std::array<std::string_view, 3> Locales{"en", "pt", "ru"};
    static constexpr std::string_view MainStringTable = "MainStringTable";
    static constexpr std::string_view TutorStringTable = "TutorStringTable";
    static constexpr std::array<std::string_view, 5> MainStringKeys{
        "gameplay_levelText", "end_title_win", "end_title_lose", "end_next", "end_restart"};
    static constexpr std::array<std::string_view, 6> TutorStringKeys{"step1_1", "step1_3", "step1_4",
                                                                     "step2_0", "step2_1", "step2_2"};

    using FileReader = DataFiles::FileReader;

    explicit DataLoader(std::filesystem::path root);
    explicit DataLoader(FileReader reader);
    ~DataLoader();
    DataLoader(const DataLoader&) = delete;
    DataLoader& operator=(const DataLoader&) = delete;

    GameData Load();

    // The largest authored file the loader reads.
    static constexpr std::size_t MaxFileBytes = std::size_t{8} << 20;

    // $QUIB_DATA_DIR when set, else <prefix>/share/towers/data beside an installed
    // <prefix>/bin/towers, else the data folder of the source tree.
    static std::filesystem::path DefaultRoot();
    static std::filesystem::path DefaultRoot(const char* dataDirEnv, const std::filesystem::path& executable);

private:
    DataFiles _files;
};

} // namespace Game
