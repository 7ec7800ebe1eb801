/*
 * Declares the system behind the header's two numbers. Signals only say when to refresh; the
 * values themselves are read from the currency and units services at that moment, so nothing is
 * cached here that could go stale.
 */
#pragma once

#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibSignalRead.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/Currency/Events/MsChangedEv.h"
#include "game/Features/Currency/Services/CurrencyService.h"
#include "game/Features/Loc/Events/LocSpawnEv.h"
#include "game/Features/Upgrades/Commands/UpgradeButtonCmd.h"
#include "game/Features/Upgrades/Services/UnitsService.h"

namespace Game::UI::HeaderPanel {
class UiHeaderPanel;
}

namespace Game::Features::HeaderPanel {

// Keeps the header's balance and strength current.
class UiHeaderSystem final : public Quib::IQuibSystem,
                             public Quib::IQuibInitSystem,
                             public Quib::IQuibRunSystem {
public:
    // The panel is not listed, since Init takes it from the UI context.
    void Fields(Quib::FieldVisitor& f) override {
        f(_msChangedEv, _locSpawnEv, _upgradeButtonCmd, _currencyService, _unitsService);
    }
    void Init(Quib::IQuibSystemsInitData& initData) override;
    void Run() override;

private:
    Quib::IQuibSignalRead<Features::Currency::Events::MsChangedEv> _msChangedEv;
    Quib::IQuibSignalRead<Features::Loc::Events::LocSpawnEv> _locSpawnEv;
    // Also read by this system, as an upgrade can change the damage sum.
    Quib::IQuibSignalRead<Features::Upgrades::Commands::UpgradeButtonCmd> _upgradeButtonCmd;
    CurrencyService* _currencyService = nullptr;
    UnitsService* _unitsService = nullptr;
    // Not owned; null until Init, which throws when there is no UI.
    UI::HeaderPanel::UiHeaderPanel* _headerPanel = nullptr;

    void UpdateMs();
    void UpdateDamage();
};

} // namespace Game::Features::HeaderPanel
