#pragma once

#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibNfSignalWrite.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/Tutorial/Services/TutorService.h"
#include "uikit/Screens/ScreenSystems/Commands/ScreenShowCmd.h"

namespace Game::Features::ScreenMain::System {

// Shows the main screens at start when the tutorial is done.
class UiScreensMainSystem final : public Quib::IQuibSystem, public Quib::IQuibInitSystem {
public:
    void Fields(Quib::FieldVisitor& f) override { f(_screenShowCmd, _tutorService); }
    // With the tutorial done, the main screens open in the second frame; the tutorial opens its own.
    void Init(Quib::IQuibSystemsInitData&) override;

private:
    Quib::IQuibNfSignalWrite<KestroUiKit::Screens::ScreenSystems::Commands::ScreenShowCmd> _screenShowCmd;
    TutorService* _tutorService = nullptr;
};

} // namespace Game::Features::ScreenMain::System
