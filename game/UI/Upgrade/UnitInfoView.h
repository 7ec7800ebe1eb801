#pragma once

#include "engine/Render/Color.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/ObjectHandle.h"

#include <string>

namespace Engine {
class Label;
}
namespace KestroUiKit::Buttons {
class UiButton;
}

namespace Game::UI::Upgrade {

// One unit type's card on the upgrade screen: its strength, the price of the next level and the buy
// button, or the lock, or the mark of the last level.
class UnitInfoView : public Engine::ComponentOf<UnitInfoView> {
public:
    // `unitTint` colours the card's unit icon.
    static UnitInfoView& Create(Engine::Scene& scene, Engine::ObjectHandle parent, int index,
                                Engine::Color unitTint);

    KestroUiKit::Buttons::UiButton* BuyButton() const;

    void SetMaxLevel(int strength);
    void SetLockedContainer(bool isLock);
    void SetDamageText(int currentDmg, int nextDmg);
    void SetUpgradePriceText(int price);

    std::string StrengthText() const;
    std::string PriceText() const;
    bool IsMaxShown() const;
    bool IsLockedShown() const;
    bool IsBuyShown() const;

protected:
    void Awake() override;

private:
    Engine::Label* LabelOf(Engine::ObjectHandle h) const;
    void SetActive(Engine::ObjectHandle h, bool isActive) const;
    bool IsActive(Engine::ObjectHandle h) const;

    Engine::ObjectHandle _typeContainer;
    Engine::ObjectHandle _typeContainerLocked;
    Engine::ObjectHandle _unitTypeText;
    Engine::ObjectHandle _upgradePriceText;
    Engine::ObjectHandle _buyButton;
    Engine::ObjectHandle _panelMaxLevel;
    Engine::ObjectHandle _itemIconBG;
    Engine::ObjectHandle _unitIconBG;
    Engine::ObjectHandle _groundImage;
    // The placeholder art tells the locked and unlocked pictures apart by colour.
    Engine::Color _lockBG;
    Engine::Color _unlockBG;
    Engine::Color _lockGround;
    Engine::Color _unlockGround;
};

} // namespace Game::UI::Upgrade
