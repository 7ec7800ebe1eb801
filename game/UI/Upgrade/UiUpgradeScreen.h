#pragma once

#include "engine/Scene/ObjectHandle.h"
#include "framework/Pools/IQuibSignalWrite.h"
#include "game/Features/Upgrades/Commands/UpgradeButtonCmd.h"
#include "game/Features/Upgrades/Commands/UpgradeSpawnTImeCmd.h"
#include "game/UI/Common/Screens/UiScreen.h"

#include <string>
#include <vector>

namespace KestroUiKit::Buttons {
class UiButton;
}

namespace Game::UI::Upgrade {

class UnitInfoView;

// Sells the unit types' next levels and a faster production for soft currency. Its system fills it;
// its buttons only send the purchase commands.
class UiUpgradeScreen : public Engine::ComponentOf<UiUpgradeScreen, Common::Screens::UiScreen> {
public:
    static UiUpgradeScreen& Create(Engine::Scene& scene, Engine::ObjectHandle parent);

    void Init(ICtxForUi& ctx) override;

    KestroUiKit::Buttons::UiButton* UpgradeBtn() const;
    void SetTimeBonusText(float timeBonus, int price);
    void UpdateTimeBonusMax(bool isMax);
    void SetMaxLevel(int unitType, int strength);
    void SetLockContainer(int unitType, bool isLock);
    void SetDmgText(int unitType, int currentDmg, int nextDmg);
    void SetUpgradePriceText(int unitType, int price);
    // Null for an index without a card.
    UnitInfoView* GetUnitInfoView(int unitType) const;

    std::string TimeBonusText() const;
    std::string TimeBonusPriceText() const;
    bool IsTimeBonusMaxShown() const;

private:
    std::vector<Engine::ObjectHandle> _unitsView;
    Engine::ObjectHandle _spawnTimeBonusText;
    Engine::ObjectHandle _upgradeSpawsnTimeBtn;
    Engine::ObjectHandle _spawnTimeMaxLevel;
    Engine::ObjectHandle _spawnTimeButtonText;
    Quib::IQuibSignalWrite<Features::Upgrades::Commands::UpgradeButtonCmd> _upgradeUnitButtonCmd;
    Quib::IQuibSignalWrite<Features::Upgrades::Commands::UpgradeSpawnTImeCmd> _upgradeSpawnTimeCmd;
};

} // namespace Game::UI::Upgrade
