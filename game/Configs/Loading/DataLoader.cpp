/*
 * Loads the whole data folder into one GameData, file by file, in an order that follows the
 * references between records. Each file is opened through the shared DataFiles, handed to its
 * reader, and the result stored in the config context that later readers look ids up in. Once the
 * areas are in, the cross-file rules run, then strings and settings are read. The parsed documents
 * are dropped at the end, so no JsonNode may be kept in a result.
 */
#include "game/Configs/Loading/DataLoader.h"

#include "engine/DurableFile.h"
#include "game/Configs/Loading/ConfigAreasReader.h"
#include "game/Configs/Loading/ConfigBattleReader.h"
#include "game/Configs/Loading/ConfigEffectsReader.h"
#include "game/Configs/Loading/ConfigPathReader.h"
#include "game/Configs/Loading/ConfigPlayerReader.h"
#include "game/Configs/Loading/ConfigPlayerUnitReader.h"
#include "game/Configs/Loading/ConfigSpritesListReader.h"
#include "game/Configs/Loading/ConfigTowerReader.h"
#include "game/Configs/Loading/DataCrossRules.h"
#include "game/Configs/Loading/JsonNode.h"
#include "game/Configs/Loading/SpriteAssetReader.h"
#include "game/Configs/Loading/StartupSettingsReader.h"
#include "game/Configs/Loading/StringTablesReader.h"
#include "game/Configs/Loading/TemplateReaders.h"

#include <cstdlib>
#include <system_error>

namespace Game {
namespace {

// Reads every member of a file whose top level maps ids to records of one kind.
template <class T, class ReadFn>
void ReadById(DataFiles& files, const std::string& file, ConfigAssets::ById<T>& table, ReadFn read) {
    // The parsed documents stay in files, so the nodes passed to read remain valid after the
    // temporary root node is gone. Keys are unique within one JSON object, so emplace does not
    // drop a record when the table starts empty.
    files.Open(file).ForEachMember(
        [&](const std::string& id, const JsonNode& n) { table.emplace(id, read(id, n)); });
}

} // namespace

DataLoader::DataLoader(std::filesystem::path root)
    : _files([root = std::move(root)](const std::string& relative) -> std::optional<std::string> {
          const auto file = root / relative;
          std::error_code ec;
          // A failed lookup counts as absent too, and DataFiles::Open reports both as a file that
          // should exist. The size cap passed below is 8 << 20, or 8388608 bytes.
          if (!std::filesystem::exists(file, ec)) return std::nullopt;
          // Regular files only (a FIFO would block start-up), and no file of absurd size.
          return Engine::DurableFile::ReadText(file, MaxFileBytes);
      }) {}

DataLoader::DataLoader(FileReader reader) : _files(std::move(reader)) {}

DataLoader::~DataLoader() = default;

std::filesystem::path DataLoader::DefaultRoot() {
    std::error_code ec;
    // An unset variable gives null and an unreadable link gives an empty path; the overload skips
    // either one.
    return DefaultRoot(std::getenv("QUIB_DATA_DIR"), std::filesystem::read_symlink("/proc/self/exe", ec));
}

std::filesystem::path DataLoader::DefaultRoot(const char* dataDirEnv,
                                              const std::filesystem::path& executable) {
    // An empty variable counts as unset. A set one wins without a check that the folder exists.
    if (dataDirEnv != nullptr && *dataDirEnv != '\0') return dataDirEnv;
    // Installed: <prefix>/bin/towers beside <prefix>/share/towers/data.
    if (!executable.empty()) {
        // Two steps up from the executable: /usr/bin/towers gives /usr, then
        // /usr/share/towers/data.
        auto installed = executable.parent_path().parent_path() / "share" / "towers" / "data";
        std::error_code ec;
        if (std::filesystem::is_directory(installed, ec)) return installed;
    }
#ifdef QUIB_SOURCE_DIR
    return std::filesystem::path(QUIB_SOURCE_DIR) / "data";
#else
    // Relative, so it depends on the working directory of the process.
    return "data";
#endif
}

GameData DataLoader::Load() {
    GameData data;
    data.Configs = std::make_unique<ConfigsCtx>();
    ConfigsCtx& cfg = *data.Configs;
    auto& a = cfg.Assets;
    // Bound before the settings are read, but as a reference, so the lambdas below see the values
    // filled in from config/battle.json.
    const auto& battle = cfg.Battle;

    // Sprites come first because later records refer to them by id. Moving a read above the tables
    // it looks ids up in would make valid ids unresolvable.
    ReadById(_files, "sprites.json", a.Sprites, SpriteAssetReader::Read);
    ReadById(_files, "templates/units.json", a.Units, TemplateReaders::Unit);
    ReadById(_files, "templates/bullets.json", a.Bullets,
             [&](const std::string& id, const JsonNode& n) { return TemplateReaders::Bullet(id, n, a); });
    ReadById(_files, "templates/ranges.json", a.Ranges,
             [&](const std::string& id, const JsonNode& n) { return TemplateReaders::Range(id, n, a); });
    ReadById(_files, "templates/effects.json", a.Effects, TemplateReaders::Effect);
    ReadById(_files, "templates/skeletons.json", a.Skeletons, TemplateReaders::Skeleton);
    // Must precede the sprite lists and towers, whose readers take the number of tower levels from
    // here.
    ConfigBattleReader::Read(_files.Open("config/battle.json"), cfg.Battle);
    {
        const auto root = _files.Open("config/sprite-lists.json");
        root.ExpectObject({"Towers", "Floors"});
        root.Field("Towers").ForEachMember([&](const std::string& id, const JsonNode& n) {
            a.TowerSpriteLists.emplace(id, ConfigSpritesListReader::Towers(id, n, battle, a));
        });
        root.Field("Floors").ForEachMember([&](const std::string& id, const JsonNode& n) {
            a.AreaSpriteLists.emplace(id, ConfigSpritesListReader::Floors(id, n, battle, a));
        });
    }
    ReadById(_files, "config/towers.json", a.Towers, [&](const std::string& id, const JsonNode& n) {
        return ConfigTowerReader::Read(id, n, battle, a);
    });
    ReadById(_files, "config/player-units.json", a.PlayerUnits, ConfigPlayerUnitReader::Read);
    ConfigPathReader::Read(_files.Open("config/path.json"), battle, cfg.Path);
    ConfigPlayerReader::Read(_files.Open("config/player.json"), cfg.Player);
    ConfigEffectsReader::Read(_files.Open("config/effects.json"), a, cfg.Effects);
    // The areas use the context filled so far. The returned file names go to WarnOnIntervals,
    // which matches them to areas by index.
    const auto areaFiles = ConfigAreasReader::Read(_files, cfg, data.Warnings);
    DataCrossRules::Check(cfg);
    DataCrossRules::WarnOnIntervals(cfg, areaFiles, data.Warnings);
    StringTablesReader::Read(_files, data.Strings);
    StartupSettingsReader::Read(_files, data.Settings);

    // Frees the documents only after the last reader has finished.
    _files.Clear();
    return data;
}

} // namespace Game
