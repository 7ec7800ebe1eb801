/*
 * Links the upgrade screen to the game state: Run takes button commands, charges the currency
 * service, raises the level through the units or upgrades service and writes an event for the
 * purchase. The cards are then redrawn from the services, so the screen keeps no levels of its
 * own. Init must come before Run, because it finds the screen and draws the first state.
 */
#pragma once

#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibSignalRead.h"
#include "framework/Pools/IQuibSignalWrite.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/Currency/Events/MsChangedEv.h"
#include "game/Features/Currency/Services/CurrencyService.h"
#include "game/Features/Loc/Events/LocSpawnEv.h"
#include "game/Features/Loc/Services/LocService.h"
#include "game/Features/Upgrades/Commands/UpgradeButtonCmd.h"
#include "game/Features/Upgrades/Commands/UpgradeSpawnTImeCmd.h"
#include "game/Features/Upgrades/Events/UpgradeSpawnTimeEv.h"
#include "game/Features/Upgrades/Events/UpgradeUnitEv.h"
#include "game/Features/Upgrades/Services/UnitsService.h"
#include "game/Features/Upgrades/Services/UpgradesService.h"

namespace Game::UI::Upgrade {
class UiUpgradeScreen;
}

namespace Game::Features::Upgrades::Systems {

// Fills the upgrade screen and carries out its purchases.
class UpgradeScreenSystem final : public Quib::IQuibSystem,
                                  public Quib::IQuibInitSystem,
                                  public Quib::IQuibRunSystem {
public:
    // The injected signals and services; _upgradeScreen is not among them because Init sets it.
    // Init already reads the services, so they must be filled by then.
    void Fields(Quib::FieldVisitor& f) override {
        f(_upgradeButtonCmd, _upgradeSpawnTImeCmd, _locSpawnEv, _upgradeSpawnTimeEv, _upgradeUnitEv,
          _msChangedEv, _unitsService, _upgradesService, _currencyService, _locService);
    }
    void Init(Quib::IQuibSystemsInitData& initData) override;
    void Run() override;

private:
    Quib::IQuibSignalRead<Features::Upgrades::Commands::UpgradeButtonCmd> _upgradeButtonCmd;
    Quib::IQuibSignalRead<Features::Upgrades::Commands::UpgradeSpawnTImeCmd> _upgradeSpawnTImeCmd;
    // Redraws all cards, as the spawn-time prices come from the current area's table.
    Quib::IQuibSignalRead<Features::Loc::Events::LocSpawnEv> _locSpawnEv;
    Quib::IQuibSignalWrite<Features::Upgrades::Events::UpgradeSpawnTimeEv> _upgradeSpawnTimeEv;
    Quib::IQuibSignalWrite<Features::Upgrades::Events::UpgradeUnitEv> _upgradeUnitEv;
    Quib::IQuibSignalWrite<Features::Currency::Events::MsChangedEv> _msChangedEv;
    UnitsService* _unitsService = nullptr;
    UpgradesService* _upgradesService = nullptr;
    CurrencyService* _currencyService = nullptr;
    LocService* _locService = nullptr;
    UI::Upgrade::UiUpgradeScreen* _upgradeScreen = nullptr;

    // Returns without an event, a new level or a redraw when the charge is refused.
    void BuyUnit(EUnitType type);
    // Raises the level before filling the event, which therefore carries the new level.
    void BuySpawnTime();
    void UpdateUnitCard(EUnitType type);
    void UpdateSpawnTimeCard();
    // The price of the next spawn-time level; nothing at the last one.
    int SpawnTimeCost() const;
};

} // namespace Game::Features::Upgrades::Systems
