#pragma once

#include "framework/Services/IQuibServicesInitData.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Contexts/ICtxForServices.h"
#include "game/Contexts/ICtxForSystems.h"
#include "game/Contexts/ICtxForUi.h"
#include "game/Contexts/ICtxForWorld.h"

#include <memory>

namespace Game {

// The root context: owns, for the whole run, what the game is made of, and hands narrow views of
// itself to systems, services, screens and world views. It is both the services and the systems
// init data of the ECS context.
class GameCtx final : public ICtxForSystems,
                      public ICtxForServices,
                      public ICtxForUi,
                      public ICtxForWorld,
                      public Quib::IQuibServicesInitData,
                      public Quib::IQuibSystemsInitData {
public:
    GameCtx();
    ~GameCtx() override;
    GameCtx(const GameCtx&) = delete;
    GameCtx& operator=(const GameCtx&) = delete;

    // What the scene supplies; the configuration is required, the rest may stay null in tests.
    void SetScene(const ConfigsCtx* configs, KestroUiKit::Display::DisplayHandler* displayHandler,
                  UI::UiCtx* ui, Game::World::WorldCtx* world);

    // Shared by every narrow view.
    const ConfigsCtx& Configs() const override;
    KestroUiKit::Display::DisplayHandler* DisplayHandler() const override { return _displayHandler; }
    UI::UiCtx* Ui() const override { return _ui; }
    Game::World::WorldCtx* World() const override { return _world; }
    Globals::Analytics::AnalyticsManager* AnalyticsManager() const override {
        return _analyticsManager.get();
    }
    ModelsCtx& Models() const override;
    Engine::Localization* Localization() const override { return _localization; }
    void SetLocalization(Engine::Localization* localization) { _localization = localization; }
    bool IsNewGame() const override { return _isNewGame; }
    bool IsSkipTutorial() const override { return _isSkipTutorial; }
    // The pools of the ECS context; asking before it exists is a programming error.
    Quib::QuibPoolsContext& QuibPools() const override;

    // Set by start-up. Models stays the same object for the whole run once set.
    void SetModels(std::unique_ptr<ModelsCtx> models);
    bool HasModels() const { return _models != nullptr; }
    QuibCtx& Quib() const;
    void SetQuib(std::unique_ptr<QuibCtx> quib);
    bool HasQuib() const { return _quib != nullptr; }
    void SetIsNewGame(bool value) { _isNewGame = value; }
    void SetIsSkipTutorial(bool value) { _isSkipTutorial = value; }
    bool IsTester() const { return _isTester; }
    void SetIsTester(bool value) { _isTester = value; }
    KestroModules::Cultures::CulturesManager* CulturesManager() const { return _culturesManager.get(); }
    void SetCulturesManager(std::shared_ptr<KestroModules::Cultures::CulturesManager> m) {
        _culturesManager = std::move(m);
    }
    void SetAnalyticsManager(std::shared_ptr<Globals::Analytics::AnalyticsManager> m) {
        _analyticsManager = std::move(m);
    }
    Quib::QuibSaver* Saver() const { return _saver.get(); }
    void SetSaver(std::shared_ptr<Quib::QuibSaver> saver) { _saver = std::move(saver); }

private:
    const ConfigsCtx* _configs = nullptr;
    KestroUiKit::Display::DisplayHandler* _displayHandler = nullptr;
    UI::UiCtx* _ui = nullptr;
    Game::World::WorldCtx* _world = nullptr;
    Engine::Localization* _localization = nullptr;

    // The ECS context goes before the models: its services keep references into them.
    std::unique_ptr<ModelsCtx> _models;
    std::unique_ptr<QuibCtx> _quib;
    bool _isNewGame = false;
    bool _isSkipTutorial = false;
    bool _isTester = false;
    // Held as shared_ptr so this header needs only their names.
    std::shared_ptr<KestroModules::Cultures::CulturesManager> _culturesManager;
    std::shared_ptr<Globals::Analytics::AnalyticsManager> _analyticsManager;
    std::shared_ptr<Quib::QuibSaver> _saver;
};

} // namespace Game
