#pragma once

#include "engine/App/IGame.h"
#include "game/Configs/Loading/DataLoader.h"

#include <filesystem>
#include <memory>

namespace Engine {
class App;
class Localization;
class Scene;
} // namespace Engine

namespace Game {

class GameCtx;
namespace UI {
class UiCtx;
}
namespace World {
class WorldCtx;
}

// The entry of the game: brings up logging, the data, the saved progress, the contexts and the world
// views, then runs the ECS once per frame and saves the progress when the application pauses.
class GameStartup final : public Engine::IGame {
public:
    GameStartup(Engine::App& app, Engine::Scene& scene);
    ~GameStartup() override;
    GameStartup(const GameStartup&) = delete;
    GameStartup& operator=(const GameStartup&) = delete;

    // The start-up sequence. Bad data throws DataError before any of the game exists; the caller
    // reports it and stops.
    void Start(const std::filesystem::path& dataRoot = DataLoader::DefaultRoot());

    void Update() override;
    void OnPause(bool paused) override;

    bool IsInited() const { return _isInited; }
    // Valid once Start has returned.
    GameCtx& Ctx() const { return *_ctx; }
    const GameData& Data() const { return _data; }

private:
    Engine::App& _app;
    Engine::Scene& _scene;
    GameData _data;
    std::unique_ptr<Engine::Localization> _localization;
    int _localizationHook = 0;
    UI::UiCtx* _ui = nullptr;
    // Declared before the context: systems keep pointers into the world.
    std::unique_ptr<World::WorldCtx> _world;
    std::unique_ptr<GameCtx> _ctx;
    bool _isInited = false;
    // Saves on, and the saves folder usable at start-up.
    bool _isSaving = false;
    int _exceptionsToLog = 0;
};

} // namespace Game
