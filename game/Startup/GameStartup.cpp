#include "game/Startup/GameStartup.h"

#include "debugconsole/Logger/QuibLogger.h"
#include "engine/App/App.h"
#include "engine/DesktopOpener.h"
#include "engine/Localization/Localization.h"
#include "engine/LogStream.h"
#include "engine/Preferences.h"
#include "engine/Scene/Scene.h"
#include "engine/Sdk/DesktopCrashReporter.h"
#include "engine/Ui/Canvas.h"
#include "game/Contexts/EFeaturesGroupId.h"
#include "game/Contexts/GameCtx.h"
#include "game/Contexts/ProgressRepair.h"
#include "game/Contexts/QuibCtx.h"
#include "game/Globals/Analytics/AnalyticsManager.h"
#include "game/Globals/ELogTag.h"
#include "game/Models/ModelsCtx.h"
#include "game/Models/SavesSetup.h"
#include "game/Startup/BugCatcher.h"
#include "game/Startup/GameStartupAnalytics.h"
#include "game/Startup/GameStartupCrashlytics.h"
#include "game/Startup/GameStartupLogger.h"
#include "game/Startup/GameStartupSteps.h"
#include "game/Startup/LangSetup.h"
#include "game/Startup/QaSetup.h"
#include "game/UI/Splashes/UiLoadingSplash.h"
#include "game/UI/Splashes/UiPrivacyPolicySplash.h"
#include "game/UI/Splashes/UiSplashesLayout.h"
#include "game/UI/UiCtx.h"
#include "game/World/WorldCtx.h"
#include "modules/Common/Utils/DesktopDeviceBridge.h"
#include "modules/Common/Utils/DeviceUtils.h"
#include "modules/Cultures/CulturesManager.h"
#include "saves/QuibSaver.h"
#include "saves/QuibSavesHelper.h"
#include "uikit/Display/DesktopDisplayDevice.h"
#include "uikit/Display/DisplayHandler.h"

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

GameStartup::GameStartup(Engine::App& app, Engine::Scene& scene, StartupPlatform platform)
    : _app(app), _scene(scene), _platform(std::move(platform)) {
    if (!_platform.Prefs) _platform.Prefs = &Engine::Preferences::Default();
    if (!_platform.Opener) _platform.Opener = std::make_shared<Engine::DesktopOpener>();
    if (!_platform.CrashReporter)
        _platform.CrashReporter =
            std::make_shared<Engine::DesktopCrashReporter>(Engine::DesktopCrashReporter::DefaultFile());
    if (!_platform.Display)
        _platform.Display = std::make_shared<KestroUiKit::Display::DesktopDisplayDevice>(app);
    if (!_platform.DeviceBridge)
        _platform.DeviceBridge = std::make_shared<KestroModules::Common::Utils::DesktopDeviceBridge>();
}

GameStartup::~GameStartup() {
    if (_exceptionsToLog != 0) Engine::LogStream::Unsubscribe(_exceptionsToLog);
    // The sequence first, then the systems while the world they point into still stands.
    _tasks.CancelAll();
    if (_localizationHook != 0) _app.RemoveHook(_localizationHook);
    _ctx.reset();
    _world.reset();
}

void GameStartup::Start(const std::filesystem::path& dataRoot) {
    // The data comes first: the settings records live in it, and bad data must stop us early.
    _data = DataLoader(dataRoot).Load();
    BuildScene();
    _tasks.Own(Sequence());
}

void GameStartup::BuildScene() {
    _loadingSplash = &UI::Splashes::UiSplashesLayout::BuildLoading(_scene);
    _privacySplash = &UI::Splashes::UiSplashesLayout::BuildPrivacy(_scene);
    const DeploySettings& deploy = _data.Settings.Deploy;
    _privacySplash->Setup(deploy.TermsOfUseUrl, deploy.PrivacyPolicyUrl, _platform.Prefs, _platform.Opener);
    _bugCatcher = &BugCatcher::Create(_scene);
    _ui = &UI::UiCtx::Create(_scene);
    Engine::SceneObject& display = *_scene.Get(_scene.Create("display_handler"));
    _display = &display.AddComponent<KestroUiKit::Display::DisplayHandler>();
    _display->Setup(_platform.Display.get(), _ui->Handle());
    _world = std::make_unique<World::WorldCtx>(_scene);
    const StringTables* strings = &_data.Strings;
    _localization = std::make_unique<Engine::Localization>(
        [strings](std::string_view locale, std::string_view table, std::string_view key) {
            return strings->Find(locale, table, key);
        },
        strings->Locales(), std::string(LangSetup::FALLBACK_LANG));
    _localizationHook = _app.AddHook(Engine::EFramePhase::Tasks, [this] { _localization->Pump(); });
}

void GameStartup::Step(std::string_view name) {
    if (_platform.OnStep) _platform.OnStep(name);
}

void GameStartup::Progress(float p) {
    _loadingSplash->SetProgress(p);
    _progressSteps.push_back(p);
}

// One coroutine, so that cancelling it (the start-up object goes) leaves nothing of it running.
Engine::Task<> GameStartup::Sequence() {
    try {
        const StartupSettings& settings = _data.Settings;
        Engine::Preferences& prefs = *_platform.Prefs;
        const auto progress = [this](float p) { _loadingSplash->SetProgress(p); };

        Step("loading_splash");
        _loadingSplash->Show();
        Progress(0);
        Step("frame_rate");
        _app.SetTargetFrameRate(60);
        Step("error_panel");
        _bugCatcher->Init([&app = _app] { return app.IsPlaying(); }, [this] { Stop(); });
        Step("logger");
        GameStartupLogger::Do(settings.Logger, settings.Modules, _platform.CrashReporter);
        _exceptionsToLog = Engine::LogStream::Subscribe(
            [](std::string_view message, std::string_view stack, Engine::ELogType type) {
                if (type != Engine::ELogType::Exception) return;
                Quib::QuibLogger::Err(ERunLogTag::Exception, stack.empty()
                                                                 ? std::string(message)
                                                                 : fmt::format("{}\n{}", message, stack));
            });
        Progress(0.05f);

        Step("display");
        co_await _display->CrInit();
        Progress(0.1f);
        Step("privacy_frame");
        co_await _tasks.Own(GameStartupGdpr::Do(0.1f, 0.15f, progress));
        Progress(0.15f);
        Step("culture");
        std::shared_ptr<KestroModules::Cultures::CulturesManager> cultures =
            co_await _tasks.Own(GameStartupCulture::Do(prefs, settings.Deploy.CountryBaseUrl,
                                                       _platform.CaFile, 0.15f, 0.2f, progress));
        Progress(0.2f);
        Step("language");
        LangSetup::Locales locales{_localization->Locales(), _localization->Locale()};
        LangSetup().Setup(*cultures, locales);
        _localization->SetLocale(locales.Selected);
        Progress(0.25f);
        Step("privacy_splash");
        co_await _privacySplash->Show();
        Progress(0.25f);
        Step("tester");
        _deviceUtils =
            std::make_unique<KestroModules::Common::Utils::DeviceUtils>(prefs, *_platform.DeviceBridge);
        const bool isTester = co_await GameStartupTester::Do(settings.Modules.ForceTester, prefs,
                                                             *_deviceUtils, settings.Deploy.TesterBaseUrl,
                                                             _platform.CaFile, 0.25f, 0.3f, progress);
        Progress(0.3f);
        Progress(0.35f);

        Step("saves");
        std::shared_ptr<Quib::QuibSaver> saver =
            SavesSetup::BuildSaver(Quib::QuibSavesHelper::GetPath(), prefs);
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
            Quib::QuibLogger::Err(
                ELogTag::Saves,
                fmt::format("cannot use the saves folder ({}); playing without saving", e.what()));
            _isSaving = false;
            models = SavesSetup::LoadOrCreateModel(false, *saver, isNewGame, isSavesLost, loadResult,
                                                   prevGameVer, prevBalanceVer);
        }
        // Before anything reads the models: saved indexes the data no longer has, numbers that are not
        // numbers.
        ProgressRepair::Repair(*models, *_data.Configs);
        Progress(0.35f);

        Step("analytics");
        std::shared_ptr<Globals::Analytics::AnalyticsManager> analytics = GameStartupAnalytics::Do(
            settings.Modules, settings.Deploy.DtdAppKey, isTester, isNewGame, isSavesLost,
            Quib::EnumName(loadResult), prevGameVer, models->GameVer, prevBalanceVer, models->BalanceVer);
        for (const float p : {0.4f, 0.45f, 0.5f, 0.55f, 0.6f})
            Progress(p);
        Step("crash_keys");
        _tasks.Own(GameStartupCrashlytics::Do(*_platform.CrashReporter, cultures->Lang(),
                                              [analytics] { return analytics->GetDtdUserId(); }));
        Progress(0.65f);

        Step("game_ctx");
        _ctx = std::make_unique<GameCtx>();
        _ctx->SetScene(_data.Configs.get(), _display, _ui, _world.get());
        _ctx->SetLocalization(_localization.get());
        _ctx->SetIsNewGame(isNewGame);
        _ctx->SetCulturesManager(cultures);
        _ctx->SetIsSkipTutorial(settings.Game.IsSkipTutorial);
        _ctx->SetIsTester(isTester);
        _ctx->SetAnalyticsManager(analytics);
        _ctx->SetSaver(std::move(saver));
        if (settings.Game.IsQA) {
            Step("debug_console");
            QaSetup::Setup(_scene);
        }
        Step("quib_ctx");
        _ctx->SetQuib(std::make_unique<QuibCtx>());
        _ctx->SetModels(std::move(models));
        Step("screens");
        // Screens take their signal writers from the ECS context, which exists from here.
        _ui->Init(*_ctx);
        Step("world");
        _world->Init(_ctx.get());
        Step("quib_init");
        _ctx->Quib().Init(*_ctx, *_ctx);
        // The systems initialise at the start of the first run, in run order.
        _ctx->Quib().RequestFeaturesGroupSwitchOnNextRun(static_cast<int>(EFeaturesGroupId::Main));
        Step("inited");
        _isInited = true;
        _loadingSplash->StartDelayedHide(0.1f);
    } catch (const Engine::TaskCancelled&) {
        throw;
    } catch (const std::exception& e) {
        // The error panel shows it; the game never runs.
        Engine::LogStream::Write(Engine::ELogType::Exception, e.what(), "in the start-up sequence");
    }
}

void GameStartup::Update() {
    if (!_isInited || _isStopped) return;
    _ctx->Quib().Run();
}

void GameStartup::OnPause(bool paused) {
    // Before the start-up has finished there is nothing to save; after the error panel the progress
    // may be half-updated, so it is not saved either.
    if (!_isInited) return;
    if (_isStopped) {
        // The progress is not saved, but the log keeps what led to the stop.
        Quib::QuibLogger::OnApplicationPause(paused);
        return;
    }
    // The only place the progress is written. With saves off it is made anew at every start, so
    // nothing is written either. The logger writes its pending lines: the process may end now.
    using EGameAction = Globals::Analytics::AnalyticsManager::EGameAction;
    if (auto* analytics = _ctx->AnalyticsManager())
        analytics->LogGameAction(paused ? EGameAction::Pause : EGameAction::Resume);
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
