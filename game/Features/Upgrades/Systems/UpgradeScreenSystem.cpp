#include "game/Features/Upgrades/Systems/UpgradeScreenSystem.h"

#include "framework/Common/Error.h"
#include "game/Configs/ConfigArea.h"
#include "game/Contexts/ICtxForSystems.h"
#include "game/Globals/ESource.h"
#include "game/UI/UiCtx.h"
#include "game/UI/Upgrade/UiUpgradeScreen.h"

namespace Game::Features::Upgrades::Systems {

namespace {
constexpr EUnitType AllTypes[] = {EUnitType::Easy, EUnitType::Middle, EUnitType::Hard};
}

void UpgradeScreenSystem::Init(Quib::IQuibSystemsInitData& initData) {
    auto& ctx = dynamic_cast<ICtxForSystems&>(initData);
    if (!ctx.Ui()) throw Quib::Error("screen UiUpgradeScreen does not exist");
    _upgradeScreen = &ctx.Ui()->Get<UI::Upgrade::UiUpgradeScreen>();
    for (EUnitType type : AllTypes)
        UpdateUnitCard(type);
    UpdateSpawnTimeCard();
}

void UpgradeScreenSystem::Run() {
    // One purchase of each kind per frame, from the first command.
    if (!_upgradeButtonCmd.IsEmpty()) BuyUnit(_upgradeButtonCmd.GetAny().UnitType);
    if (!_upgradeSpawnTImeCmd.IsEmpty()) BuySpawnTime();
    if (!_locSpawnEv.IsEmpty()) {
        for (EUnitType type : AllTypes)
            UpdateUnitCard(type);
        UpdateSpawnTimeCard();
    }
}

void UpgradeScreenSystem::BuyUnit(EUnitType type) {
    const int cost = _unitsService->GetNextLvlCostMs(type);
    // Nothing to buy for a locked type or past the last level: no charge, no event.
    const bool canBuy = _unitsService->IsUnlocked(type) && cost != UnitsService::NoNextLevel &&
                        _unitsService->GetNextLvlDamage(type) != UnitsService::NoNextLevel;
    if (canBuy) {
        if (!_currencyService->ChangeMs(-static_cast<float>(cost), ESource::UpgradeScreen, _msChangedEv))
            return;
        _upgradeUnitEv.Add().Set(_locService->CurrentArea(), _locService->CurrentLoc(),
                                 _unitsService->GetLevelDamage(type), cost, type);
        _unitsService->IncLvl(type);
    }
    UpdateUnitCard(type);
}

int UpgradeScreenSystem::SpawnTimeCost() const {
    const auto& levels = _locService->GetCurrentAreaConfig().UpgradeSpawnTimeLvls;
    const int lvl = _upgradesService->GetSpawnTimeBonusLvl();
    if (lvl < 0 || lvl >= static_cast<int>(levels.size()))
        throw Quib::Error("spawn-time level " + std::to_string(lvl) + " is not configured");
    return levels[static_cast<std::size_t>(lvl)].CostMs;
}

void UpgradeScreenSystem::BuySpawnTime() {
    // At the last level there is no next one to pay for.
    if (!_upgradesService->IsTimeBonusMax()) {
        const int cost = SpawnTimeCost();
        if (_currencyService->ChangeMs(-static_cast<float>(cost), ESource::UpgradeScreen, _msChangedEv)) {
            _upgradesService->IncSpawnTimeBonusLvl();
            _upgradeSpawnTimeEv.Add().Set(_locService->CurrentArea(), _locService->CurrentLoc(), cost,
                                          _upgradesService->GetSpawnTimeBonusLvl());
        }
    }
    UpdateSpawnTimeCard();
}

void UpgradeScreenSystem::UpdateUnitCard(EUnitType type) {
    const int t = static_cast<int>(type);
    // A locked type shows its lock whatever its table says: there is nothing to buy.
    if (!_unitsService->IsUnlocked(type)) {
        _upgradeScreen->SetLockContainer(t, true);
        return;
    }
    const int strength = _unitsService->GetDamage(type);
    const int next = _unitsService->GetNextLvlDamage(type);
    _upgradeScreen->SetLockContainer(t, false);
    if (next == UnitsService::NoNextLevel) {
        _upgradeScreen->SetMaxLevel(t, strength);
        return;
    }
    _upgradeScreen->SetDmgText(t, strength, next);
    _upgradeScreen->SetUpgradePriceText(t, _unitsService->GetNextLvlCostMs(type));
}

void UpgradeScreenSystem::UpdateSpawnTimeCard() {
    const bool isMax = _upgradesService->IsTimeBonusMax();
    // No price on the card at the last level: the button goes and the mark shows.
    _upgradeScreen->SetTimeBonusText(_upgradesService->GetSpawnTimeBonusValue(), isMax ? 0 : SpawnTimeCost());
    _upgradeScreen->UpdateTimeBonusMax(isMax);
}

} // namespace Game::Features::Upgrades::Systems
