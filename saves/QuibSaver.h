#pragma once
#include "saves/ELoadResult.h"
#include "saves/IQuibSaveModel.h"
#include "saves/QuibPatcher.h"
#include "saves/QuibSaveEvent.h"
#include "saves/QuibSaveLoad.h"

#include <concepts>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class Preferences;
}

namespace Quib {

// The front of the saves: loads one model from "saves/save.qsv" (with "b_save.qsv" as
// the backup), writes it back, and reports every operation as a text on EvLogInfo or
// EvLogError. Expected failures never throw: they become results and log texts.
class QuibSaver {
public:
    static constexpr std::string_view SAVE_FILE_NAME = "save.qsv";

    // The platform's files folder and the default preferences.
    QuibSaver();
    QuibSaver(std::filesystem::path baseDirPath, Engine::Preferences& prefs);

    QuibSaveEvent EvLogInfo;
    QuibSaveEvent EvLogError;

    void AddPatch(std::string name, QuibPatcher::PatchFunc func);

    // model is null unless a file was read; patches have run over it then.
    template <SaveModel T> ELoadResult Load(std::unique_ptr<T>& model, std::string& loadLog) {
        SetGameTarget();
        auto result = _saveLoad.TryLoad(model, loadLog);
        AfterLoad(result, model.get(), loadLog);
        return result;
    }

    // Loads other files with the same rules; no patches. Null when nothing was read or
    // a name is not a plain file name.
    template <class T>
    std::unique_ptr<T> TryLoadRaw(std::optional<std::string_view> folderName,
                                  std::optional<std::string_view> subFolderName, std::string_view fileName) {
        std::unique_ptr<T> model;
        if (!SetRawTarget(folderName, subFolderName, fileName, "load raw")) return model;
        std::string log;
        auto result = _saveLoad.TryLoad(model, log);
        RaiseInfo(std::string("load raw; ").append(EnumName(result)).append("; ").append(log));
        return model;
    }

    // The main file it replaces becomes the backup when it still decodes.
    template <SaveModel T> void SaveMain(const T& model) {
        SetGameTarget();
        if (!PrepareWrite("save main; ")) return;
        std::string log;
        std::string backupLog;
        bool ok = _saveLoad.TrySaveMain(model, log, backupLog);
        if (!backupLog.empty()) RaiseError("save backup; " + backupLog);
        ReportWrite("save main; ", ok, log);
    }

    template <SaveModel T> void SaveBackup(const T& model) {
        SetGameTarget();
        if (!PrepareWrite("save backup; ")) return;
        std::string log;
        bool ok = _saveLoad.TrySaveBackup(model, log);
        ReportWrite("save backup; ", ok, log);
    }

    // True when the main or the backup file of that target exists; false for names that
    // are not plain file names.
    bool IsSaveExist(std::optional<std::string_view> folderName,
                     std::optional<std::string_view> subFolderName, std::string_view fileName);

    bool TryGetAvailableSpaceMbOnDisk(float& mb, std::string& error) const;

private:
    void SetGameTarget();
    bool SetRawTarget(std::optional<std::string_view> folderName,
                      std::optional<std::string_view> subFolderName, std::string_view fileName,
                      std::string_view operation);
    void AfterLoad(ELoadResult result, IQuibSaveModel* model, std::string& loadLog);
    bool PrepareWrite(std::string_view operation);
    void ReportWrite(std::string_view operation, bool ok, std::string_view log);
    void RaiseInfo(std::string_view text);
    void RaiseError(std::string_view text);

    std::filesystem::path _baseDirPath;
    QuibSaveLoad _saveLoad;
    QuibPatcher _patcher;
};

} // namespace Quib
