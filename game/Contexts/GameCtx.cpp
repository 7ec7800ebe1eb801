/*
 * Implements the parts of the root context that need the complete model and ECS types. Accessors
 * for things set during start-up throw when called too early, so a wrong start order shows up as a
 * named error and not as a null dereference.
 */
#include "game/Contexts/GameCtx.h"

#include "framework/Common/Error.h"
#include "game/Configs/ConfigsCtx.h"
#include "game/Contexts/QuibCtx.h"
#include "game/Models/ModelsCtx.h"

namespace Game {

GameCtx::GameCtx() = default;

// The explicit resets also run before the remaining members are destroyed, so the saver and the
// analytics and cultures managers are still held while the ECS context goes down.
GameCtx::~GameCtx() {
    // Systems and services refer to the models; they go first.
    _quib.reset();
    _models.reset();
}

// These pointers are borrowed, so the scene's objects must outlive their use through this context.
void GameCtx::SetScene(const ConfigsCtx* configs, KestroUiKit::Display::DisplayHandler* displayHandler,
                       UI::UiCtx* ui, Game::World::WorldCtx* world) {
    _configs = configs;
    _displayHandler = displayHandler;
    _ui = ui;
    _world = world;
}

const ConfigsCtx& GameCtx::Configs() const {
    if (_configs == nullptr) throw Quib::Error("GameCtx.Configs is asked for before the scene has set it");
    return *_configs;
}

ModelsCtx& GameCtx::Models() const {
    if (_models == nullptr) throw Quib::Error("GameCtx.Models is asked for before start-up has loaded them");
    return *_models;
}

void GameCtx::SetModels(std::unique_ptr<ModelsCtx> models) {
    if (_models != nullptr) throw Quib::Error("GameCtx.Models is set once; services keep references into it");
    _models = std::move(models);
}

QuibCtx& GameCtx::Quib() const {
    if (_quib == nullptr)
        throw Quib::Error("GameCtx.Quib is asked for before start-up has built the ECS context");
    return *_quib;
}

// Unlike the models, the ECS context may be replaced. Doing so destroys the previous one, so
// references obtained from it must not be kept.
void GameCtx::SetQuib(std::unique_ptr<QuibCtx> quib) {
    _quib = std::move(quib);
}

Quib::QuibPoolsContext& GameCtx::QuibPools() const {
    if (_quib == nullptr)
        throw Quib::Error("GameCtx.QuibPools is asked for before start-up has built the ECS context");
    return _quib->Pools();
}

} // namespace Game
