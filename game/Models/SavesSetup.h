#pragma once
#include "game/Models/EBalanceVer.h"
#include "game/Models/ModelsCtx.h"
#include "saves/ELoadResult.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Preferences;
}

namespace Quib {
class QuibSaver;
}

namespace Game {

// Start-up's step that brings the saved progress in.
class SavesSetup {
public:
    // A saver whose lines go to the logger with the tag Saves (info and error).
    static std::unique_ptr<Quib::QuibSaver> BuildSaver();
    static std::unique_ptr<Quib::QuibSaver> BuildSaver(std::filesystem::path baseDirPath,
                                                       Engine::Preferences& prefs);

    // Loads the progress (or makes a new one), stamps gameVer, migrates an older balance
    // and completes missing sub-records. isSavesLost: anything but MainLoaded and NoSaves.
    static std::unique_ptr<ModelsCtx> LoadOrCreateModel(bool isSavesOn, Quib::QuibSaver& saver,
                                                        bool& isNewGame, bool& isSavesLost,
                                                        Quib::ELoadResult& result, std::string& prevGameVer,
                                                        EBalanceVer& prevBalanceVer,
                                                        std::string_view gameVer);
    // As above with the application's version.
    static std::unique_ptr<ModelsCtx> LoadOrCreateModel(bool isSavesOn, Quib::QuibSaver& saver,
                                                        bool& isNewGame, bool& isSavesLost,
                                                        Quib::ELoadResult& result, std::string& prevGameVer,
                                                        EBalanceVer& prevBalanceVer);

    // A progress of a balance before V4 starts over: Game and Stats go, V4Support stays.
    static void Migrate(ModelsCtx& model);
    static void SetBalanceForNewGame(ModelsCtx& model);
};

} // namespace Game
