/*
 * Pushes the currency balance and the summed damage of the unlocked unit types to the header
 * panel. Init shows the balance at once; Run then rewrites a text only when a matching signal is
 * present.
 */
#include "game/Features/HeaderPanel/Systems/UiHeaderSystem.h"

#include "framework/Common/Error.h"
#include "game/Configs/EUnitType.h"
#include "game/Contexts/ICtxForSystems.h"
#include "game/UI/Common/UiNumbers.h"
#include "game/UI/HeaderPanel/UiHeaderPanel.h"
#include "game/UI/UiCtx.h"

namespace Game::Features::HeaderPanel {

void UiHeaderSystem::Init(Quib::IQuibSystemsInitData& initData) {
    auto& ctx = dynamic_cast<ICtxForSystems&>(initData);
    if (!ctx.Ui()) throw Quib::Error("screen UiHeaderPanel does not exist");
    _headerPanel = &ctx.Ui()->Get<UI::HeaderPanel::UiHeaderPanel>();
    // Run reacts to changes only, so without this call the balance would stay blank until the
    // first one.
    UpdateMs();
}

void UiHeaderSystem::Run() {
    if (!_msChangedEv.IsEmpty()) UpdateMs();
    // Not at Init: the location spawned in the first frame writes it.
    if (!_locSpawnEv.IsEmpty() || !_upgradeButtonCmd.IsEmpty()) UpdateDamage();
}

void UiHeaderSystem::UpdateMs() {
    _headerPanel->SetMsText(UI::Common::UiNumbers::Default(_currencyService->Ms()));
}

void UiHeaderSystem::UpdateDamage() {
    int amount = 0;
    // Locked types add nothing: with Easy at 2 and Middle at 5 unlocked and Hard locked, the panel
    // gets 7. A new unit type has to be added to this list to count.
    for (EUnitType type : {EUnitType::Easy, EUnitType::Middle, EUnitType::Hard})
        if (_unitsService->IsUnlocked(type)) amount += _unitsService->GetDamage(type);
    _headerPanel->SetDmgText(amount);
}

} // namespace Game::Features::HeaderPanel
