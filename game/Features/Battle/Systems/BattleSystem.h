/*
 * Declares the system that stands between battle commands and the rest of the game. It reads the
 * start and end commands, keeps the play-mode flag in BattleService, where other code can query
 * it, and answers with events and screen commands. It holds no battle state of its own.
 */
#pragma once

#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibNfSignalWrite.h"
#include "framework/Pools/IQuibSignalRead.h"
#include "framework/Pools/IQuibSignalWrite.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/Battle/Commands/BattleEndCmd.h"
#include "game/Features/Battle/Commands/BattleStartCmd.h"
#include "game/Features/Battle/Events/BattleEndEv.h"
#include "game/Features/Battle/Events/BattleStartEv.h"
#include "game/Features/Battle/Services/BattleService.h"
#include "game/Features/Loc/Services/LocService.h"
#include "uikit/Screens/ScreenSystems/Commands/ScreenHideCmd.h"
#include "uikit/Screens/ScreenSystems/Commands/ScreenShowCmd.h"

namespace Game::Features::Battle::Systems {

// Switches play mode on at a battle start and off at its end.
class BattleSystem final : public Quib::IQuibSystem,
                           public Quib::IQuibInitSystem,
                           public Quib::IQuibRunSystem {
public:
    // Names each signal pool and service for injection; a member added below must be listed here
    // too, or Run would use it unconnected.
    void Fields(Quib::FieldVisitor& f) override {
        f(_battleStartCmd, _battleEndCmd, _battleStartEv, _battleEndEv, _screenShowCmd, _screenHideCmd,
          _battleService, _locService);
    }
    void Init(Quib::IQuibSystemsInitData& initData) override;
    void Run() override;

private:
    Quib::IQuibSignalRead<Features::Battle::Commands::BattleStartCmd> _battleStartCmd;
    Quib::IQuibSignalRead<Features::Battle::Commands::BattleEndCmd> _battleEndCmd;
    Quib::IQuibSignalWrite<Features::Battle::Events::BattleStartEv> _battleStartEv;
    Quib::IQuibSignalWrite<Features::Battle::Events::BattleEndEv> _battleEndEv;
    Quib::IQuibNfSignalWrite<KestroUiKit::Screens::ScreenSystems::Commands::ScreenShowCmd> _screenShowCmd;
    Quib::IQuibNfSignalWrite<KestroUiKit::Screens::ScreenSystems::Commands::ScreenHideCmd> _screenHideCmd;
    // Holds the flag that makes a repeated start command have no effect while a battle runs.
    BattleService* _battleService = nullptr;
    LocService* _locService = nullptr;

    // Queues the switch from the footer and fight screens to the gameplay screen; Run calls it
    // only for an accepted start.
    void WriteStartScreens();
};

} // namespace Game::Features::Battle::Systems
