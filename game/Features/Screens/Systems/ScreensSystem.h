#pragma once

#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibNfSignalRead.h"
#include "framework/Pools/IQuibSignalWrite.h"
#include "framework/Systems/IQuibSystem.h"
#include "uikit/Screens/Quib/Commands/ScreenHideCmd.h"
#include "uikit/Screens/Quib/Commands/ScreenShowCmd.h"
#include "uikit/Screens/Quib/Events/ScreenHiddenEv.h"
#include "uikit/Screens/Quib/Events/ScreenShownEv.h"
#include "uikit/Screens/Quib/ScreensService.h"

namespace Game::Features::Screens::Systems {

// The game's screens system: turns screen commands into shown and hidden screens.
class ScreensSystem final : public Quib::IQuibSystem,
                            public Quib::IQuibInitSystem,
                            public Quib::IQuibRunSystem {
public:
    void Fields(Quib::FieldVisitor& f) override { f(_screenShowCmd, _screenHideCmd, _screenShownEv, _screenHiddenEv, _screensService); }
    void Init(Quib::IQuibSystemsInitData&) override {}
    void Run() override {}

private:
    Quib::IQuibNfSignalRead<KestroUiKit::Screens::Quib::Commands::ScreenShowCmd> _screenShowCmd;
    Quib::IQuibNfSignalRead<KestroUiKit::Screens::Quib::Commands::ScreenHideCmd> _screenHideCmd;
    Quib::IQuibSignalWrite<KestroUiKit::Screens::Quib::Events::ScreenShownEv> _screenShownEv;
    Quib::IQuibSignalWrite<KestroUiKit::Screens::Quib::Events::ScreenHiddenEv> _screenHiddenEv;
    KestroUiKit::Screens::Quib::ScreensService* _screensService = nullptr;
};

} // namespace Game::Features::Screens::Systems
