#include "saves/QuibSaveLoad.h"

#include "engine/DurableFile.h"
#include "engine/Preferences.h"

#include <chrono>
#include <stdexcept>
#include <system_error>

namespace Quib {

QuibSaveLoad::QuibSaveLoad(std::filesystem::path baseDirPath, Engine::Preferences& prefs)
    : _baseDirPath(std::move(baseDirPath)), _prefs(prefs) {}

bool QuibSaveLoad::IsSafeName(std::string_view name) {
    return !name.empty() && name != "." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

void QuibSaveLoad::SetTarget(std::optional<std::string_view> folderName,
                             std::optional<std::string_view> subFolderName, std::string_view fileName) {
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
    _currBackupFilePath = folder / ("b_" + std::string(fileName));
}

bool QuibSaveLoad::IsMainExist() const {
    std::error_code ec;
    return std::filesystem::is_regular_file(_currMainFilePath, ec);
}

bool QuibSaveLoad::IsBackupExist() const {
    std::error_code ec;
    return std::filesystem::is_regular_file(_currBackupFilePath, ec);
}

bool QuibSaveLoad::IsBackupNewer() const {
    std::error_code mainError;
    std::error_code backupError;
    auto mainTime = std::filesystem::last_write_time(_currMainFilePath, mainError);
    auto backupTime = std::filesystem::last_write_time(_currBackupFilePath, backupError);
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
        return false;
    } catch (...) {
        log += "fail: unknown error; ";
        return false;
    }
    log += present ? "success; " : "null; ";
    return present;
}

ELoadResult QuibSaveLoad::Decide(const Decoder& decode, std::string& log) const {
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
        log += "no main; backup; ";
        if (TryLoadFile(_currBackupFilePath, decode, log)) return ELoadResult::MainFailedBackupLoaded;
    } else {
        log += "no main; no backup; ";
    }
    if (!ShouldAnySaveExist()) return ELoadResult::NoSaves;
    log += "saves lost";
    return ELoadResult::MainFailedBackupFailed;
}

bool QuibSaveLoad::TrySaveFile(const std::filesystem::path& filePath,
                               const std::function<std::vector<std::byte>()>& encode, std::string& log) {
    try {
        // The bytes exist before the file is touched: a model that cannot be encoded
        // leaves the old file as it was.
        auto bytes = encode();
        Engine::DurableFile::WriteAtomically(filePath, bytes);
    } catch (const std::exception& e) {
        log = "fail: ";
        log += e.what();
        log += ";";
        return false;
    }
    _prefs.SetInt(PP_SAVE_FILE_CREATED, 1);
    log = "success;";
    return true;
}

void QuibSaveLoad::KeepExistingFilesBeforeNextWrite() {
    _keptFiles.clear();
    if (IsMainExist()) _keptFiles.push_back(_currMainFilePath);
    if (IsBackupExist()) _keptFiles.push_back(_currBackupFilePath);
}

bool QuibSaveLoad::MoveAsideKeptFiles(std::string& log) {
    log.clear();
    auto now = std::chrono::system_clock::now();
    while (!_keptFiles.empty()) {
        const auto& file = _keptFiles.front();
        std::error_code ec;
        if (std::filesystem::exists(file, ec)) {
            try {
                auto moved = Engine::DurableFile::MoveAside(file, now);
                log +=
                    "kept unreadable " + file.filename().string() + " as " + moved.filename().string() + "; ";
            } catch (const std::exception& e) {
                log += "fail: ";
                log += e.what();
                log += ";";
                return false;
            }
        }
        _keptFiles.erase(_keptFiles.begin());
    }
    return true;
}

} // namespace Quib
