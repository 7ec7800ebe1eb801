#include "game/Features/Screens/Systems/ScreensSystem.h"

#include "framework/Common/Error.h"

namespace Game::Features::Screens::Systems {

void ScreensSystem::Init(Quib::IQuibSystemsInitData&) {
    // The UI context is taken here once the game's screens exist.
}

KestroUiKit::Screens::UiCtxBase& ScreensSystem::Ctx() {
    if (_ui == nullptr) throw Quib::Error("ScreensSystem has no UI context");
    return *_ui;
}

} // namespace Game::Features::Screens::Systems
