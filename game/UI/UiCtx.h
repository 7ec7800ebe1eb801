#pragma once

#include "engine/Scene/ObjectHandle.h"
#include "uikit/Screens/UiCtxBase.h"

namespace Engine {
class Canvas;
}
namespace KestroUiKit::Screens {
class UiScreenLocker;
}
namespace Game {
class ICtxForUi;
}

namespace Game::UI {

// The game's screens, found by their class; a component of the main canvas's object.
class UiCtx : public Engine::ComponentOf<UiCtx, KestroUiKit::Screens::UiCtxBase> {
public:
    // The main canvas with every screen of the game under it, as the scene has them.
    static UiCtx& Create(Engine::Scene& scene);

    // Once at start-up, after the ECS context exists and before anything runs: every screen is made
    // present but hidden, then initialised with `ctx`. A screen that is not one of the game's throws
    // std::bad_cast.
    void Init(ICtxForUi& ctx);

    Engine::Canvas* Canvas() const;
    KestroUiKit::Screens::UiScreenLocker* ScreenLocker() const;

private:
    Engine::ObjectHandle _screenLocker;
};

} // namespace Game::UI
