#pragma once

#include "engine/App/IGame.h"
#include "engine/Tasks/Task.h"
#include "engine/Tasks/TaskOwner.h"
#include "game/Configs/Loading/DataLoader.h"
#include "game/Startup/StartupPlatform.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class App;
class Localization;
class Scene;
} // namespace Engine
namespace KestroUiKit::Display {
class DisplayHandler;
}
namespace KestroModules::Common::Utils {
class DeviceUtils;
}

namespace Game {

class BugCatcher;
class GameCtx;
namespace UI {
class UiCtx;
}
namespace World {
class WorldCtx;
}
namespace UI::Splashes {
class UiLoadingSplash;
class UiPrivacyPolicySplash;
} // namespace UI::Splashes

// The entry of the game. Start loads the data (bad data stops everything before the game exists),
// then the start-up sequence runs behind the loading splash: logging, display, privacy, country and
// language, test device, saved progress, crash-report keys, the contexts, the screens, the world and
// the ECS. Until it has finished nothing of the game runs; afterwards the ECS runs once per frame and
// the progress is saved when the application pauses (quitting counts as a pause).
class GameStartup final : public Engine::IGame {
public:
    GameStartup(Engine::App& app, Engine::Scene& scene, StartupPlatform platform = {});
    ~GameStartup() override;
    GameStartup(const GameStartup&) = delete;
    GameStartup& operator=(const GameStartup&) = delete;

    // Loads the data (throws DataError) and starts the sequence; it goes on in the frames.
    void Start(const std::filesystem::path& dataRoot = DataLoader::DefaultRoot());

    void Update() override;
    void OnPause(bool paused) override;
    // The error panel's switch: no more frames and no more saves.
    void Stop() { _isStopped = true; }

    bool IsInited() const { return _isInited; }
    bool IsStopped() const { return _isStopped; }
    // The loading progress of each step, in order.
    const std::vector<float>& ProgressSteps() const { return _progressSteps; }
    // Valid once the sequence has filled it.
    GameCtx& Ctx() const { return *_ctx; }
    bool HasCtx() const { return _ctx != nullptr; }
    const GameData& Data() const { return _data; }
    UI::Splashes::UiLoadingSplash& LoadingSplash() const { return *_loadingSplash; }
    UI::Splashes::UiPrivacyPolicySplash& PrivacySplash() const { return *_privacySplash; }
    BugCatcher& ErrorPanel() const { return *_bugCatcher; }

private:
    void BuildScene();
    Engine::Task<> Sequence();
    void Step(std::string_view name);
    void Progress(float p);

    Engine::App& _app;
    Engine::Scene& _scene;
    StartupPlatform _platform;
    GameData _data;
    std::unique_ptr<KestroModules::Common::Utils::DeviceUtils> _deviceUtils;
    std::unique_ptr<Engine::Localization> _localization;
    int _localizationHook = 0;
    // Scene objects; they live as long as the scene.
    UI::Splashes::UiLoadingSplash* _loadingSplash = nullptr;
    UI::Splashes::UiPrivacyPolicySplash* _privacySplash = nullptr;
    BugCatcher* _bugCatcher = nullptr;
    KestroUiKit::Display::DisplayHandler* _display = nullptr;
    UI::UiCtx* _ui = nullptr;
    // Declared before the context: systems keep pointers into the world.
    std::unique_ptr<World::WorldCtx> _world;
    std::unique_ptr<GameCtx> _ctx;
    std::vector<float> _progressSteps;
    bool _isInited = false;
    // Saves on, and the saves folder usable at start-up.
    bool _isSaving = false;
    int _exceptionsToLog = 0;
    bool _isStopped = false;
    Engine::TaskOwner _tasks;
};

} // namespace Game
