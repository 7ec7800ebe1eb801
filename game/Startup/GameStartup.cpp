#include "game/Startup/GameStartup.h"

#include "debugconsole/Logger/QuibLogger.h"
#include "engine/App/App.h"
#include "engine/Localization/Localization.h"
#include "engine/LogStream.h"
#include "engine/Scene/Scene.h"
#include "game/Contexts/EFeaturesGroupId.h"
#include "game/Contexts/GameCtx.h"
#include "game/Contexts/ProgressRepair.h"
#include "game/Contexts/QuibCtx.h"
#include "game/Globals/ELogTag.h"
#include "game/Models/ModelsCtx.h"
#include "game/Models/SavesSetup.h"
#include "game/Startup/GameStartupLogger.h"
#include "game/UI/UiCtx.h"
#include "game/World/WorldCtx.h"
#include "saves/QuibSaver.h"

#include <fmt/format.h>
#include <string>

namespace Game {
namespace {

// The tag of run-time exceptions in the game's log.
enum class ERunLogTag { Exception };

constexpr std::string_view EnumName(ERunLogTag) {
    return "Exception";
}

} // namespace

GameStartup::GameStartup(Engine::App& app, Engine::Scene& scene) : _app(app), _scene(scene) {}

GameStartup::~GameStartup() {
    if (_exceptionsToLog != 0) Engine::LogStream::Unsubscribe(_exceptionsToLog);
    if (_localizationHook != 0) _app.RemoveHook(_localizationHook);
    // Systems first, while the world they point into still stands.
    _ctx.reset();
    _world.reset();
}

void GameStartup::Start(const std::filesystem::path& dataRoot) {
    // No loading splash yet, so no progress to show.
    _app.SetTargetFrameRate(60);
    // No error panel yet: the loop logs exceptions to the engine's log and goes on; they reach the
    // log file too once the logger stands.

    // The data comes first: the settings records live in it, and bad data must stop us early.
    _data = DataLoader(dataRoot).Load();
    const StartupSettings& settings = _data.Settings;

    GameStartupLogger::Do(settings.Logger, settings.Modules);
    _exceptionsToLog = Engine::LogStream::Subscribe([](std::string_view message, std::string_view stack,
                                                       Engine::ELogType type) {
        if (type != Engine::ELogType::Exception) return;
        Quib::QuibLogger::Err(ERunLogTag::Exception,
                              stack.empty() ? std::string(message) : fmt::format("{}\n{}", message, stack));
    });
    // No language detection yet: English, the locale every table has.
    const StringTables* strings = &_data.Strings;
    _localization = std::make_unique<Engine::Localization>(
        [strings](std::string_view locale, std::string_view table, std::string_view key) {
            return strings->Find(locale, table, key);
        },
        strings->Locales());
    _localizationHook = _app.AddHook(Engine::EFramePhase::Tasks, [this] { _localization->Pump(); });
    // Display adaptation has no handler yet; the location view frames the camera itself.
    // No privacy splash, no culture detection and no language setup yet.
    // No tester detection yet: every device counts as a player's.

    std::shared_ptr<Quib::QuibSaver> saver = SavesSetup::BuildSaver();
    bool isNewGame = false;
    bool isSavesLost = false;
    Quib::ELoadResult loadResult{};
    std::string prevGameVer;
    EBalanceVer prevBalanceVer = EBalanceVer::Unknown;
    _isSaving = settings.Game.IsSavesOn;
    std::unique_ptr<ModelsCtx> models;
    try {
        models = SavesSetup::LoadOrCreateModel(_isSaving, *saver, isNewGame, isSavesLost, loadResult,
                                               prevGameVer, prevBalanceVer);
    } catch (const std::exception& e) {
        // A home folder that cannot hold the saves (a file, a read-only place): play without them.
        Quib::QuibLogger::Err(ELogTag::Saves, fmt::format("cannot use the saves folder ({}); playing without "
                                                          "saving",
                                                          e.what()));
        _isSaving = false;
        models = SavesSetup::LoadOrCreateModel(false, *saver, isNewGame, isSavesLost, loadResult, prevGameVer,
                                               prevBalanceVer);
    }
    // Before anything reads the models: saved indexes the data no longer has, numbers that are not numbers.
    ProgressRepair::Repair(*models, *_data.Configs);

    // No analytics and no crash-report keys yet.

    _world = std::make_unique<World::WorldCtx>(_scene);
    _ctx = std::make_unique<GameCtx>();
    _ui = &UI::UiCtx::Create(_scene);
    _ctx->SetScene(_data.Configs.get(), nullptr, _ui, _world.get());
    _ctx->SetLocalization(_localization.get());
    _ctx->SetIsNewGame(isNewGame);
    _ctx->SetIsSkipTutorial(settings.Game.IsSkipTutorial);
    _ctx->SetIsTester(false);
    _ctx->SetSaver(std::move(saver));
    // No debug console yet, so nothing to set up for QA builds.
    _ctx->SetQuib(std::make_unique<QuibCtx>());
    _ctx->SetModels(std::move(models));
    // Screens take their signal writers from the ECS context, which exists from here.
    _ui->Init(*_ctx);
    _world->Init(_ctx.get());
    _ctx->Quib().Init(*_ctx, *_ctx);
    // The systems initialise at the start of the first run, in run order.
    _ctx->Quib().RequestFeaturesGroupSwitchOnNextRun(static_cast<int>(EFeaturesGroupId::Main));
    _isInited = true;
}

void GameStartup::Update() {
    if (!_isInited) return;
    _ctx->Quib().Run();
}

void GameStartup::OnPause(bool paused) {
    if (!_isInited) return;
    // The only place the progress is written; the logger writes its pending lines too, since the
    // process may end without another word.
    // With saves off the progress is made anew at every start, so nothing is written either.
    if (paused && _isSaving) {
        try {
            _ctx->Saver()->SaveMain(_ctx->Models());
        } catch (const std::exception& e) {
            // The saves folder went away under us (replaced by a file): say so and play on.
            Quib::QuibLogger::Err(ELogTag::Saves, fmt::format("save main; fail: {};", e.what()));
        }
    }
    Quib::QuibLogger::OnApplicationPause(paused);
}

} // namespace Game
