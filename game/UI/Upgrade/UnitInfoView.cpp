/*
 * Builds one unit's card and switches it between its buyable, locked and maximum-level looks.
 * Create puts all the parts under the card's ground shape and keeps their handles; the setters
 * then toggle those parts and rewrite the labels. The current look is stored nowhere but in the
 * parts' active flags, texts and colours, so what is seen is the sum of the calls made so far and
 * their order matters.
 */
#include "game/UI/Upgrade/UnitInfoView.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RectTransform.h"
#include "game/UI/Common/UiFactory.h"
#include "uikit/Buttons/UiButton.h"

#include <fmt/format.h>

namespace Game::UI::Upgrade {

using Common::EUiShape;
using Common::UiFactory;
using Common::UiPalette;
using Common::UiPlace;
using Common::UiShape;

UnitInfoView& UnitInfoView::Create(Engine::Scene& scene, Engine::ObjectHandle parent, int index,
                                   Engine::Color unitTint) {
    auto& ground =
        UiFactory::Shape(scene, parent, "UnitInfoView" + std::to_string(index),
                         UiPlace::At({0.5f, 1}, {}, {980, 250}), EUiShape::RoundRect, UiPalette::PanelLight);
    ground.SetRadius(36);
    Engine::SceneObject& o = ground.Object();
    // The view sits on the same object as the ground shape, so `_groundImage` is the handle of the
    // card itself.
    auto& view = o.AddComponent<UnitInfoView>();
    view._groundImage = o.Handle();
    // Both pairs of colours are kept in the view, so SetLockedContainer can change the look in
    // either direction.
    view._lockBG = {0.25f, 0.25f, 0.28f, 1};
    view._unlockBG = {0.16f, 0.36f, 0.62f, 1};
    view._lockGround = {0.17f, 0.18f, 0.21f, 1};
    view._unlockGround = UiPalette::PanelLight;

    view._itemIconBG =
        UiFactory::Shape(scene, o.Handle(), "ItemIconBG", UiPlace::At({0, 0.5f}, {30, 0}, {190, 190}),
                         EUiShape::Circle, view._unlockBG)
            .Handle();
    auto& unit =
        UiFactory::Shape(scene, view._itemIconBG, "UnitIcon", UiPlace::Fill(38), EUiShape::Sword, unitTint);
    unit.SetSecondary(UiPalette::Wood);
    view._unitIconBG = unit.Handle();

    // The strength text and the buy button share this container, so locking the card hides them
    // together.
    const Engine::ObjectHandle content =
        UiFactory::Rect(scene, o.Handle(), "TypeContainer", UiPlace::Fill()).Handle();
    view._typeContainer = content;
    auto& strength =
        UiFactory::Text(scene, content, "UnitTypeText", UiPlace::At({0, 0.5f}, {250, 0}, {360, 120}), 64,
                        Engine::ETextAnchor::MiddleLeft);
    view._unitTypeText = strength.Handle();
    auto& buy = UiFactory::Button(scene, content, "BuyButton", UiPlace::At({1, 0.5f}, {-30, 0}, {330, 150}),
                                  UiPalette::Green);
    view._buyButton = buy.Handle();
    auto& coin = UiFactory::Shape(scene, buy.Handle(), "Coin", UiPlace::At({0, 0.5f}, {24, 0}, {80, 80}),
                                  EUiShape::Coin, UiPalette::Gold);
    coin.SetSecondary(UiPalette::GoldDark);
    view._upgradePriceText =
        UiFactory::Text(scene, buy.Handle(), "UpgradePriceText", UiPlace::At({1, 0.5f}, {-20, 0}, {200, 120}),
                        60, Engine::ETextAnchor::MiddleRight)
            .Handle();

    // The lock and the star are placed at the same spot and outside the container, so they stay
    // visible when it is hidden. They must not be active together, or one would cover the other.
    auto& locked =
        UiFactory::Shape(scene, o.Handle(), "TypeContainerLocked",
                         UiPlace::At({1, 0.5f}, {-110, 0}, {150, 150}), EUiShape::Lock, UiPalette::TextDim);
    locked.SetSecondary(UiPalette::TextDim);
    view._typeContainerLocked = locked.Handle();

    auto& max =
        UiFactory::Shape(scene, o.Handle(), "PanelMaxLevel", UiPlace::At({1, 0.5f}, {-110, 0}, {150, 150}),
                         EUiShape::Star, UiPalette::Gold);
    view._panelMaxLevel = max.Handle();
    // Both overlays start hidden, which leaves a new card in its buyable look.
    view.SetActive(view._typeContainerLocked, false);
    view.SetActive(view._panelMaxLevel, false);
    return view;
}

// Create adds this component before the star exists, so it hides the star itself and doesn't count
// on this call.
void UnitInfoView::Awake() {
    SetActive(_panelMaxLevel, false);
}

KestroUiKit::Buttons::UiButton* UnitInfoView::BuyButton() const {
    const Engine::SceneObject* o = GetScene().Get(_buyButton);
    return o ? o->GetComponent<KestroUiKit::Buttons::UiButton>() : nullptr;
}

Engine::Label* UnitInfoView::LabelOf(Engine::ObjectHandle h) const {
    const Engine::SceneObject* o = GetScene().Get(h);
    return o ? o->GetComponent<Engine::Label>() : nullptr;
}

// Does nothing while the view isn't attached or when the handle finds no object. It can be const
// because it changes another object and none of the view's own fields.
void UnitInfoView::SetActive(Engine::ObjectHandle h, bool isActive) const {
    if (!IsAttached()) return;
    if (Engine::SceneObject* o = GetScene().Get(h)) o->SetActive(isActive);
}

bool UnitInfoView::IsActive(Engine::ObjectHandle h) const {
    const Engine::SceneObject* o = GetScene().Get(h);
    // Takes the parents into account: a buy button that is switched on still counts as hidden
    // while its container, the card or the screen is inactive.
    return o && o->ActiveInHierarchy();
}

// The star replaces the buy button, and the text shows the strength alone, without a gain for a
// next level.
void UnitInfoView::SetMaxLevel(int strength) {
    SetActive(_panelMaxLevel, true);
    SetActive(_buyButton, false);
    if (Engine::Label* label = LabelOf(_unitTypeText)) label->SetText(std::to_string(strength));
}

// Unlocking switches the buy button on and leaves the star as it is, so for a unit at its maximum
// SetMaxLevel has to be called after this one.
void UnitInfoView::SetLockedContainer(bool isLock) {
    SetActive(_typeContainerLocked, isLock);
    SetActive(_typeContainer, !isLock);
    SetActive(_buyButton, !isLock);
    if (isLock) {
        SetActive(_panelMaxLevel, false);
        // The old price is cleared, so SetUpgradePriceText has to fill it again once the card is
        // unlocked.
        if (Engine::Label* price = LabelOf(_upgradePriceText)) price->SetText("");
    }
    Engine::Scene& scene = GetScene();
    // Recolours a part only if its object exists and carries a UiShape.
    auto tint = [&scene](Engine::ObjectHandle h, Engine::Color c) {
        const Engine::SceneObject* o = scene.Get(h);
        if (auto* shape = o ? o->GetComponent<UiShape>() : nullptr) shape->SetColor(c);
    };
    tint(_itemIconBG, isLock ? _lockBG : _unlockBG);
    tint(_groundImage, isLock ? _lockGround : _unlockGround);
    // The unit icon keeps its own colour; grey multiplies over it while locked.
    if (const Engine::SceneObject* icon = scene.Get(_unitIconBG))
        if (auto* shape = icon->GetComponent<UiShape>())
            shape->SetTintMultiplier(isLock ? Engine::Color{0.45f, 0.45f, 0.45f, 1} : Engine::Color::White());
}

// `nextDmg` is the full damage after the upgrade, not the gain: 10 and 14 show as "10 + 4", with
// the 4 in green through the label's colour tag.
void UnitInfoView::SetDamageText(int currentDmg, int nextDmg) {
    if (Engine::Label* label = LabelOf(_unitTypeText))
        label->SetText(fmt::format("{0} + <color=#00FF00>{1}</color>", currentDmg, nextDmg - currentDmg));
}

// A price means there is a next level to buy, so the star is hidden. The buy button isn't touched;
// SetLockedContainer with false is what switches it back on after SetMaxLevel.
void UnitInfoView::SetUpgradePriceText(int price) {
    if (Engine::Label* label = LabelOf(_upgradePriceText)) label->SetText(std::to_string(price));
    SetActive(_panelMaxLevel, false);
}

// Returns whatever was written last, the damage line or the plain strength at the maximum level.
std::string UnitInfoView::StrengthText() const {
    return UiFactory::TextOf(GetScene(), _unitTypeText);
}

std::string UnitInfoView::PriceText() const {
    return UiFactory::TextOf(GetScene(), _upgradePriceText);
}

// Like the two checks below, this tells whether the part is really visible, so it is false for
// every card of a hidden screen.
bool UnitInfoView::IsMaxShown() const {
    return IsActive(_panelMaxLevel);
}

bool UnitInfoView::IsLockedShown() const {
    return IsActive(_typeContainerLocked);
}

bool UnitInfoView::IsBuyShown() const {
    return IsActive(_buyButton);
}

} // namespace Game::UI::Upgrade
