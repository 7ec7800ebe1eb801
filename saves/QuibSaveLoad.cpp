/*
 * Chooses between a main save and its backup by write time and by whether the bytes decode, and
 * replaces either file atomically. SetTarget fixes the two paths that loads and writes work on.
 * Decide reads through TryLoadFile, which puts a file it cannot decode into _keptFiles;
 * MoveAsideKeptFiles clears the current target's entries from that list and has to run before a
 * write, because TrySaveFile does not consult it. A successful write sets a preference that lets a
 * later load tell lost saves from none made.
 */
#include "saves/QuibSaveLoad.h"

#include "engine/DurableFile.h"
#include "engine/Preferences.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <system_error>

namespace Quib {

QuibSaveLoad::QuibSaveLoad(std::filesystem::path baseDirPath, Engine::Preferences& prefs)
    : _baseDirPath(std::move(baseDirPath)), _prefs(prefs) {}

// ".." is refused anywhere in the name, so "a..b" fails too. A NUL is refused because system calls
// would end the path there.
bool QuibSaveLoad::IsSafeName(std::string_view name) {
    return !name.empty() && name != "." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

void QuibSaveLoad::SetTarget(std::optional<std::string_view> folderName,
                             std::optional<std::string_view> subFolderName, std::string_view fileName) {
    // The names are checked before the first folder is made, so a refused one creates nothing and
    // leaves the previous target in place.
    if ((folderName && !IsSafeName(*folderName)) || (subFolderName && !IsSafeName(*subFolderName)) ||
        !IsSafeName(fileName))
        throw std::invalid_argument("save target names must be plain file names");
    auto folder = _baseDirPath / folderName.value_or(SAVES_FOLDER_NAME);
    std::filesystem::create_directories(folder);
    if (subFolderName) {
        folder /= *subFolderName;
        std::filesystem::create_directories(folder);
    }
    _currMainFilePath = folder / fileName;
    // For "game.sav" the backup is "b_game.sav" in the same folder.
    _currBackupFilePath = folder / ("b_" + std::string(fileName));
}

bool QuibSaveLoad::IsThere(const std::filesystem::path& file) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    // A missing file or parent can itself arrive as an error, so those two codes mean absent;
    // other errors, such as denied access, count as present.
    if (ec) return ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory;
    return status.type() == std::filesystem::file_type::regular;
}

bool QuibSaveLoad::IsMainExist() const {
    return IsThere(_currMainFilePath);
}

bool QuibSaveLoad::IsBackupExist() const {
    return IsThere(_currBackupFilePath);
}

bool QuibSaveLoad::IsBackupNewer() const {
    std::error_code mainError;
    std::error_code backupError;
    auto mainTime = std::filesystem::last_write_time(_currMainFilePath, mainError);
    auto backupTime = std::filesystem::last_write_time(_currBackupFilePath, backupError);
    // Equal times, or a time that cannot be read, count as not newer, so the main is tried first.
    return !mainError && !backupError && backupTime > mainTime;
}

bool QuibSaveLoad::ShouldAnySaveExist() const {
    return _prefs.GetInt(PP_SAVE_FILE_CREATED, 0) == 1;
}

bool QuibSaveLoad::TryLoadFile(const std::filesystem::path& filePath, const Decoder& decode,
                               std::string& log) {
    bool present = false;
    try {
        auto bytes = Engine::DurableFile::Read(filePath, QuibSerializer::MAX_FILE_BYTES);
        present = decode(bytes);
    } catch (const std::exception& e) {
        log += "fail: ";
        log += e.what();
        log += "; ";
        // Remembering the file makes the next write to this target move it aside instead of
        // overwriting it.
        Keep(filePath);
        return false;
    } catch (...) {
        log += "fail: unknown error; ";
        Keep(filePath);
        return false;
    }
    log += present ? "success; " : "null; ";
    // A file that decodes now leaves the list, even if an earlier attempt failed, so it will not
    // be moved aside.
    if (present)
        std::erase(_keptFiles, filePath);
    else
        Keep(filePath);
    return present;
}

// Tries the preferred file, then the other, and stops at the first that decodes. Example: with an
// older backup and a damaged main, the main fails and is remembered, the backup decodes, and the
// result is MainFailedBackupLoaded.
ELoadResult QuibSaveLoad::Decide(const Decoder& decode, std::string& log) {
    log.clear();
    bool hasMain = IsMainExist();
    bool hasBackup = IsBackupExist();
    if (hasMain && hasBackup) {
        if (IsBackupNewer()) {
            log += "backup newer; ";
            if (TryLoadFile(_currBackupFilePath, decode, log)) return ELoadResult::BackupNewerLoaded;
            log += "main; ";
            if (TryLoadFile(_currMainFilePath, decode, log)) return ELoadResult::BackupNewerFailedMainLoaded;
        } else {
            log += "main; ";
            if (TryLoadFile(_currMainFilePath, decode, log)) return ELoadResult::MainLoaded;
            log += "backup; ";
            if (TryLoadFile(_currBackupFilePath, decode, log)) return ELoadResult::MainFailedBackupLoaded;
        }
    } else if (hasMain) {
        log += "main; ";
        if (TryLoadFile(_currMainFilePath, decode, log)) return ELoadResult::MainLoaded;
        log += "no backup; ";
    } else if (hasBackup) {
        // A missing main shares its result with a damaged one; the log text tells them apart.
        log += "no main; backup; ";
        if (TryLoadFile(_currBackupFilePath, decode, log)) return ELoadResult::MainFailedBackupLoaded;
    } else {
        log += "no main; no backup; ";
    }
    // Reached when nothing decoded. The preference decides: if no write was recorded the result is
    // NoSaves, even when an unreadable file is present; otherwise the saves count as lost.
    if (!ShouldAnySaveExist()) return ELoadResult::NoSaves;
    log += "saves lost";
    return ELoadResult::MainFailedBackupFailed;
}

bool QuibSaveLoad::TrySaveFile(const std::filesystem::path& filePath,
                               const std::function<std::vector<std::byte>()>& encode, std::string& log,
                               const Decoder& previousIsGood, std::string* backupLog) {
    try {
        // The bytes exist before the file is touched: a model that cannot be encoded
        // leaves the old file as it was.
        auto bytes = encode();
        // The old main must be copied before the write below replaces it. A null backupLog marks a
        // backup write, which has no such step.
        if (backupLog != nullptr) KeepPreviousMainAsBackup(previousIsGood, *backupLog);
        Engine::DurableFile::WriteAtomically(filePath, bytes);
    } catch (const std::exception& e) {
        log = "fail: ";
        log += e.what();
        log += ";";
        return false;
    }
    // Set after the write has succeeded, so a failed first save does not make a later load report
    // lost saves.
    _prefs.SetInt(PP_SAVE_FILE_CREATED, 1);
    log = "success;";
    return true;
}

void QuibSaveLoad::KeepPreviousMainAsBackup(const Decoder& isGood, std::string& log) {
    log.clear();
    std::error_code ec;
    // symlink_status looks at the entry itself, so a link whose target is gone still counts as
    // something standing there.
    if (!std::filesystem::exists(std::filesystem::symlink_status(_currMainFilePath, ec))) return;
    // A backup written after the main (SaveBackup) is newer progress than the main: keep it.
    if (IsBackupNewer()) return;
    // Stays false when the read or the decode throws, which sends the main to the move-aside path
    // below. The bytes that were checked are the ones written as backup, without a second read.
    bool good = false;
    std::vector<std::byte> bytes;
    try {
        bytes = Engine::DurableFile::Read(_currMainFilePath, QuibSerializer::MAX_FILE_BYTES);
        good = isGood(bytes);
    } catch (const std::exception&) {
    }
    try {
        if (good) {
            // With the main's own time, so the backup is never the newer of the two, even when
            // the process dies before the main is replaced.
            Engine::DurableFile::WriteAtomically(_currBackupFilePath, bytes, _currMainFilePath);
            return;
        }
        // Damaged since it was read or written: keep it, as any unreadable file.
        auto moved = Engine::DurableFile::MoveAside(_currMainFilePath, std::chrono::system_clock::now());
        log = "kept unreadable " + _currMainFilePath.filename().string() + " as " +
              moved.filename().string() + "; ";
    } catch (const std::exception& e) {
        // The new main is worth more than the copy: report and write it all the same.
        log = "fail: ";
        log += e.what();
        log += ";";
    }
}

void QuibSaveLoad::Keep(const std::filesystem::path& file) {
    // Paths are held once, so erasing a single entry is enough to forget a file.
    if (std::find(_keptFiles.begin(), _keptFiles.end(), file) == _keptFiles.end()) _keptFiles.push_back(file);
}

void QuibSaveLoad::KeepExistingFilesBeforeNextWrite() {
    if (IsMainExist()) Keep(_currMainFilePath);
    if (IsBackupExist()) Keep(_currBackupFilePath);
}

bool QuibSaveLoad::MoveAsideKeptFiles(std::string& log) {
    log.clear();
    auto now = std::chrono::system_clock::now();
    // The main, then the backup; files of other targets (raw loads) wait for a write to their
    // own target. A folder or a link where a save belongs would block or redirect every write.
    for (const auto& file : {_currMainFilePath, _currBackupFilePath}) {
        const auto kept = std::find(_keptFiles.begin(), _keptFiles.end(), file);
        const bool other = Engine::DurableFile::IsOtherThanRegular(file);
        // A regular file that was not remembered stays where it is, ready for a normal replace.
        if (kept == _keptFiles.end() && !other) continue;
        std::error_code ec;
        // A remembered file may have vanished since; then there is nothing to move and its entry
        // is simply dropped.
        if (std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
            try {
                auto moved = Engine::DurableFile::MoveAside(file, now);
                log +=
                    "kept unreadable " + file.filename().string() + " as " + moved.filename().string() + "; ";
            } catch (const std::exception& e) {
                log += "fail: ";
                log += e.what();
                log += ";";
                // The entry stays in the list, so the next write tries the move again. A main
                // already moved in this pass is not put back.
                return false;
            }
        }
        // An entry of the wrong kind may not be in the list, and erasing the end iterator would be
        // undefined.
        if (kept != _keptFiles.end()) _keptFiles.erase(kept);
    }
    return true;
}

} // namespace Quib
