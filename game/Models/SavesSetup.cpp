/*
 * Builds the saver and turns whatever it loads into a complete ModelsCtx. The loaded version and
 * balance are copied out first, then the new version is stamped, an old balance is dropped, and
 * FixNulls fills the gaps. The order matters, since isNewGame is read from a missing Game.
 */
#include "game/Models/SavesSetup.h"

#include "debugconsole/Logger/QuibLogger.h"
#include "engine/OutsideText.h"
#include "engine/Version.h"
#include "game/Globals/ELogTag.h"
#include "saves/QuibSaver.h"

#include <fmt/format.h>

namespace Game {
namespace {

// The handlers capture nothing, so they stay valid however long the saver lives.
void Wire(Quib::QuibSaver& saver) {
    saver.EvLogInfo.Subscribe([](std::string_view text) { Quib::QuibLogger::Info(ELogTag::Saves, text); });
    saver.EvLogError.Subscribe([](std::string_view text) { Quib::QuibLogger::Err(ELogTag::Saves, text); });
}

// A value read from an old or damaged file may have no name; show its number then.
std::string BalanceName(EBalanceVer value) {
    auto name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

} // namespace

std::unique_ptr<Quib::QuibSaver> SavesSetup::BuildSaver() {
    auto saver = std::make_unique<Quib::QuibSaver>();
    Wire(*saver);
    return saver;
}

std::unique_ptr<Quib::QuibSaver> SavesSetup::BuildSaver(std::filesystem::path baseDirPath,
                                                        Engine::Preferences& prefs) {
    auto saver = std::make_unique<Quib::QuibSaver>(std::move(baseDirPath), prefs);
    Wire(*saver);
    return saver;
}

std::unique_ptr<ModelsCtx> SavesSetup::LoadOrCreateModel(bool isSavesOn, Quib::QuibSaver& saver,
                                                         bool& isNewGame, bool& isSavesLost,
                                                         Quib::ELoadResult& result, std::string& prevGameVer,
                                                         EBalanceVer& prevBalanceVer) {
    return LoadOrCreateModel(isSavesOn, saver, isNewGame, isSavesLost, result, prevGameVer, prevBalanceVer,
                             Engine::AppVersion);
}

std::unique_ptr<ModelsCtx> SavesSetup::LoadOrCreateModel(bool isSavesOn, Quib::QuibSaver& saver,
                                                         bool& isNewGame, bool& isSavesLost,
                                                         Quib::ELoadResult& result, std::string& prevGameVer,
                                                         EBalanceVer& prevBalanceVer,
                                                         std::string_view gameVer) {
    std::unique_ptr<ModelsCtx> model;
    if (isSavesOn) {
        std::string loadLog;
        result = saver.Load(model, loadLog);
        // A load that yields no model continues with an empty one, whose balance is Unknown.
        if (!model) model = std::make_unique<ModelsCtx>();
        isNewGame = model->Game == nullptr;
        isSavesLost = result != Quib::ELoadResult::MainLoaded && result != Quib::ELoadResult::NoSaves;
    } else {
        result = Quib::ELoadResult::NoSaves;
        model = std::make_unique<ModelsCtx>();
        isNewGame = true;
        isSavesLost = false;
    }
    // Copied before the lines below overwrite them; an empty model gives an empty version and
    // Unknown.
    prevGameVer = model->GameVer;
    prevBalanceVer = model->BalanceVer;
    model->GameVer = gameVer;
    // With no saves the progress starts as V4Control. If a failed load left an empty model, its
    // balance is Unknown, so Migrate marks it V4Support.
    if (result == Quib::ELoadResult::NoSaves)
        model->BalanceVer = EBalanceVer::V4Control;
    else
        Migrate(*model);
    // Migrate may have dropped a loaded Game, for example one of V3Control, and that counts as a
    // new game too. The test must come before FixNulls, which fills Game.
    if (model->Game == nullptr) isNewGame = true;
    model->FixNulls();
    // The previous version was read from a file: escaped and capped, so it cannot forge a log line.
    Quib::QuibLogger::Info(ELogTag::Saves, "prev game version: " + Engine::OutsideText::Escape(prevGameVer) +
                                               " -> " + model->GameVer);
    Quib::QuibLogger::Info(ELogTag::Saves,
                           fmt::format("balance version: {} -> {}", BalanceName(prevBalanceVer),
                                       BalanceName(model->BalanceVer)));
    return model;
}

void SavesSetup::Migrate(ModelsCtx& model) {
    // Any other value starts over, including Unknown and numbers without a name; GameVer is kept.
    if (model.BalanceVer == EBalanceVer::V4Support || model.BalanceVer == EBalanceVer::V4Control) return;
    model.Game.reset();
    model.Stats.reset();
    model.BalanceVer = EBalanceVer::V4Support;
}

// Unlike Migrate, this leaves Game and Stats as they are.
void SavesSetup::SetBalanceForNewGame(ModelsCtx& model) {
    model.BalanceVer = EBalanceVer::V4Control;
}

} // namespace Game
