#pragma once

#include "engine/Localization/Localization.h"
#include "engine/Scene/Scene.h"
#include "game/Configs/Loading/DataLoader.h"
#include "game/Contexts/GameCtx.h"
#include "game/World/WorldCtx.h"

namespace Game::UI {
class UiCtx;
}

namespace Game::Testing {

// The game's ECS context, world and screens on the shipped data, without an application: each Frame is
// one run of the context, the localised answers, then the scene's components and tweens (1/60 s).
class GameUiRig {
public:
    explicit GameUiRig(bool isTutorialDone = true);
    ~GameUiRig();
    GameUiRig(const GameUiRig&) = delete;
    GameUiRig& operator=(const GameUiRig&) = delete;

    void Frame(int n = 1);
    QuibCtx& Quib() { return Ctx.Quib(); }
    template <class T> T& Screen();
    template <class S> S& Service();

    GameData Data;
    Engine::Scene Scene;
    World::WorldCtx World{Scene};
    UI::UiCtx& Ui;
    Engine::Localization Localization;
    GameCtx Ctx;
};

} // namespace Game::Testing

#include "game/Contexts/QuibCtx.h"
#include "game/UI/UiCtx.h"

template <class T> T& Game::Testing::GameUiRig::Screen() {
    return Ui.Get<T>();
}
template <class S> S& Game::Testing::GameUiRig::Service() {
    return Quib().Services().Get<S>();
}
