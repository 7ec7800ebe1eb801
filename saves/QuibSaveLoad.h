#pragma once
#include "saves/ELoadResult.h"
#include "saves/QuibSerializer.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Preferences;
}

namespace Quib {

// The file layer of the saves: one target (a main file and its "b_" backup), the load
// decision between them, and the writes. Existence, times and contents are read from
// the disk on every call.
class QuibSaveLoad {
public:
    static constexpr std::string_view SAVES_FOLDER_NAME = "saves";
    static constexpr std::string_view PP_SAVE_FILE_CREATED = "SaveFileCreated";

    // baseDirPath: the application's files folder; prefs holds "SaveFileCreated".
    QuibSaveLoad(std::filesystem::path baseDirPath, Engine::Preferences& prefs);

    // Folder "<base>/<folderName or saves>[/<subFolderName>]", created when missing.
    // Throws std::invalid_argument for a name that is not IsSafeName.
    void SetTarget(std::optional<std::string_view> folderName, std::optional<std::string_view> subFolderName,
                   std::string_view fileName);
    // A plain name: not empty, no separator, no "..", not absolute.
    static bool IsSafeName(std::string_view name);

    bool IsMainExist() const;
    bool IsBackupExist() const;
    const std::filesystem::path& MainFilePath() const { return _currMainFilePath; }
    const std::filesystem::path& BackupFilePath() const { return _currBackupFilePath; }

    template <class T> ELoadResult TryLoad(std::unique_ptr<T>& model, std::string& log) {
        model.reset();
        return Decide(
            [&model](std::span<const std::byte> bytes) {
                model = QuibSerializer::Deserialize<T>(bytes);
                return model != nullptr;
            },
            log);
    }

    // Before the main file is replaced, the main file on disk, when it still decodes, becomes
    // the backup, so one damaged main never takes all progress with it. backupLog tells what
    // happened to it when that was not the plain copy ("" otherwise).
    template <class T> bool TrySaveMain(const T& model, std::string& log, std::string& backupLog) {
        return TrySaveFile(
            _currMainFilePath, [&model] { return QuibSerializer::Serialize(model); }, log,
            [](std::span<const std::byte> bytes) { return QuibSerializer::Deserialize<T>(bytes) != nullptr; },
            &backupLog);
    }

    template <class T> bool TrySaveBackup(const T& model, std::string& log) {
        return TrySaveFile(
            _currBackupFilePath, [&model] { return QuibSerializer::Serialize(model); }, log, {}, nullptr);
    }

    // Remembers the target's existing files so that the next write first moves them
    // aside instead of replacing what may be the only copy of lost progress.
    void KeepExistingFilesBeforeNextWrite();
    // Moves aside the remembered files, the files the last load could not read, and
    // anything but a regular file standing where the main, the backup would go; log names
    // each move ("" when none). False, with the reason in log, when a file could not be
    // moved: then nothing may be written.
    bool MoveAsideKeptFiles(std::string& log);

private:
    // Decodes one file's bytes; true when an object came back.
    using Decoder = std::function<bool(std::span<const std::byte>)>;

    ELoadResult Decide(const Decoder& decode, std::string& log);
    bool TryLoadFile(const std::filesystem::path& filePath, const Decoder& decode, std::string& log);
    bool TrySaveFile(const std::filesystem::path& filePath,
                     const std::function<std::vector<std::byte>()>& encode, std::string& log,
                     const Decoder& previousIsGood, std::string* backupLog);
    void KeepPreviousMainAsBackup(const Decoder& isGood, std::string& log);
    void Keep(const std::filesystem::path& file);
    // A file is there when it is a regular file, or when the folder does not say (its
    // permissions hide it): then the read reports the real reason.
    static bool IsThere(const std::filesystem::path& file);
    bool IsBackupNewer() const;
    bool ShouldAnySaveExist() const;

    std::filesystem::path _baseDirPath;
    Engine::Preferences& _prefs;
    std::filesystem::path _currMainFilePath;
    std::filesystem::path _currBackupFilePath;
    std::vector<std::filesystem::path> _keptFiles;
};

} // namespace Quib
