#pragma once

#include "framework/Systems/IQuibSystem.h"
#include "uikit/Screens/ScreenSystems/Systems/ScreensSystemBase.h"

namespace Game::Features::Screens::Systems {

// The game's screens system: screens come from the game's UI context, every stacked screen has the
// default priority, so ties go to the earlier command.
class ScreensSystem final : public KestroUiKit::Screens::ScreenSystems::Systems::ScreensSystemBase,
                            public Quib::IQuibInitSystem {
public:
    void Init(Quib::IQuibSystemsInitData& initData) override;

protected:
    KestroUiKit::Screens::UiCtxBase& Ctx() override;
    const PriorityMap& Priority() const override { return _priority; }

private:
    KestroUiKit::Screens::UiCtxBase* _ui = nullptr;
    PriorityMap _priority;
};

} // namespace Game::Features::Screens::Systems
