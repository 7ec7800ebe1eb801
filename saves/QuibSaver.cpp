/*
 * Stands between callers and the file layer: it checks target names, patches loaded models and
 * turns outcomes into text on two events. AfterLoad reports a load, then either patches the model
 * or marks the files on disk for moving aside. PrepareWrite carries out that move and tells
 * whether writing may go on, and ReportWrite publishes how the write ended. Both target setters
 * change the same _saveLoad, so the latest call decides which files later steps touch.
 */
#include "saves/QuibSaver.h"

#include "engine/Preferences.h"
#include "saves/QuibSavesHelper.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Quib {

QuibSaver::QuibSaver() : QuibSaver(QuibSavesHelper::GetPath(), Engine::Preferences::Default()) {}

// The path is copied first and moved second, which relies on _baseDirPath being declared before
// _saveLoad, since members initialise in declaration order.
QuibSaver::QuibSaver(std::filesystem::path baseDirPath, Engine::Preferences& prefs)
    : _baseDirPath(baseDirPath), _saveLoad(std::move(baseDirPath), prefs) {}

void QuibSaver::AddPatch(std::string name, QuibPatcher::PatchFunc func) {
    _patcher.AddPatch(std::move(name), std::move(func));
}

void QuibSaver::SetGameTarget() {
    _saveLoad.SetTarget(std::nullopt, std::nullopt, SAVE_FILE_NAME);
}

bool QuibSaver::SetRawTarget(std::optional<std::string_view> folderName,
                             std::optional<std::string_view> subFolderName, std::string_view fileName,
                             std::string_view operation) {
    // Checking here turns a bad name into an error event and false, where SetTarget would throw.
    // The previous target stays set.
    bool safe = (!folderName || QuibSaveLoad::IsSafeName(*folderName)) &&
                (!subFolderName || QuibSaveLoad::IsSafeName(*subFolderName)) &&
                QuibSaveLoad::IsSafeName(fileName);
    if (!safe) {
        RaiseError(fmt::format("{}; refused: not a plain file name; ", operation));
        return false;
    }
    _saveLoad.SetTarget(folderName, subFolderName, fileName);
    return true;
}

void QuibSaver::AfterLoad(ELoadResult result, IQuibSaveModel* model, std::string& loadLog) {
    QuibSaveEvent* event = nullptr;
    switch (result) {
    case ELoadResult::MainLoaded:
    case ELoadResult::NoSaves:
        event = &EvLogInfo;
        break;
    // Loads that involved the backup go to the error event even when a model came back, since the
    // main was not the file used or not the newest.
    case ELoadResult::BackupNewerLoaded:
    case ELoadResult::BackupNewerFailedMainLoaded:
    case ELoadResult::MainFailedBackupLoaded:
    case ELoadResult::MainFailedBackupFailed:
        event = &EvLogError;
        break;
    }
    // Still null when result holds a number outside the enumerators.
    if (event == nullptr)
        throw std::invalid_argument(fmt::format("{} is not supported", static_cast<int>(result)));
    if (event->HasSubscribers()) event->Raise(fmt::format("load; {}; {}", EnumName(result), loadLog));

    if (model == nullptr) {
        // Whatever is on disk could not be read: keep it out of the way of the next write.
        _saveLoad.KeepExistingFilesBeforeNextWrite();
        return;
    }
    std::string patchLog;
    // An exception from a patch leaves here, after the load was reported but before loadLog gains
    // its patch part.
    _patcher.ApplyPatches(*model, patchLog);
    loadLog += "\npatch; ";
    loadLog += patchLog;
    RaiseInfo("patch; " + patchLog);
}

bool QuibSaver::PrepareWrite(std::string_view operation) {
    std::string log;
    if (!_saveLoad.MoveAsideKeptFiles(log)) {
        RaiseError(fmt::format("{}{}", operation, log));
        return false;
    }
    // A completed move is raised as an error too, because something unusable stood where a save
    // belongs; the write still goes ahead.
    if (!log.empty()) RaiseError("move aside; " + log);
    return true;
}

void QuibSaver::ReportWrite(std::string_view operation, bool ok, std::string_view log) {
    // The operation text is joined without a separator, so it must bring its own: "save; " and
    // "success;" give "save; success;".
    auto text = fmt::format("{}{}", operation, log);
    if (ok)
        RaiseInfo(text);
    else
        RaiseError(text);
}

// Asking also switches the target and creates its folders when missing. A refused name answers
// false, the same as no save, and raises an error.
bool QuibSaver::IsSaveExist(std::optional<std::string_view> folderName,
                            std::optional<std::string_view> subFolderName, std::string_view fileName) {
    if (!SetRawTarget(folderName, subFolderName, fileName, "save exist")) return false;
    return _saveLoad.IsMainExist() || _saveLoad.IsBackupExist();
}

bool QuibSaver::TryGetAvailableSpaceMbOnDisk(float& mb, std::string& error) const {
    try {
        mb = QuibSavesHelper::GetSpaceMb(_baseDirPath);
        error.clear();
        return true;
    } catch (const std::exception& e) {
        // On failure the caller gets 0 and a filled error text; on success the error is cleared,
        // so an old message does not linger.
        mb = 0;
        // No stack traces in this runtime; keep the shape of the text.
        error = fmt::format("{}; (no stack trace)", e.what());
        return false;
    }
}

void QuibSaver::RaiseInfo(std::string_view text) {
    if (EvLogInfo.HasSubscribers()) EvLogInfo.Raise(text);
}

void QuibSaver::RaiseError(std::string_view text) {
    if (EvLogError.HasSubscribers()) EvLogError.Raise(text);
}

} // namespace Quib
