/*
 * Takes the UI context from the init data once and hands it out through Ctx(), which throws while
 * that pointer is still null.
 */
#include "game/Features/Screens/Systems/ScreensSystem.h"

#include "framework/Common/Error.h"
#include "game/Contexts/ICtxForSystems.h"
#include "game/UI/UiCtx.h"

namespace Game::Features::Screens::Systems {

void ScreensSystem::Init(Quib::IQuibSystemsInitData& initData) {
    _ui = dynamic_cast<ICtxForSystems&>(initData).Ui();
}

KestroUiKit::Screens::UiCtxBase& ScreensSystem::Ctx() {
    if (_ui == nullptr) throw Quib::Error("ScreensSystem has no UI context");
    return *_ui;
}

} // namespace Game::Features::Screens::Systems
