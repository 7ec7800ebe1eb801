/*
 * Builds the upgrade screen, three unit cards with a spawn-time card below them, and turns clicks
 * on their buttons into command signals. Create makes the objects and keeps their handles; Init
 * must follow, as it fetches the signal writers and connects the buttons. After that the setters
 * only write texts and switch parts on or off, with all values coming from outside. A card's index
 * is also its unit type, so the order in which cards are added must match EUnitType.
 */
#include "game/UI/Upgrade/UiUpgradeScreen.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RectTransform.h"
#include "framework/Pools/QuibPoolsContext.h"
#include "game/Configs/EUnitType.h"
#include "game/Contexts/ICtxForUi.h"
#include "game/UI/Common/UiFactory.h"
#include "game/UI/Common/UiNumbers.h"
#include "game/UI/Upgrade/UnitInfoView.h"
#include "uikit/Buttons/UiButton.h"

#include <array>

namespace Game::UI::Upgrade {

using Common::EUiShape;
using Common::UiFactory;
using Common::UiPalette;
using Common::UiPlace;

namespace {
// From the top of one card to the top of the next: 250 for the card and 20 for the gap.
constexpr float CardStep = 270;
}

UiUpgradeScreen& UiUpgradeScreen::Create(Engine::Scene& scene, Engine::ObjectHandle parent) {
    auto& screen = CreateOn<UiUpgradeScreen>(scene, parent, "UiUpgradeScreen", 15);
    // Between the header and the footer.
    auto& panel = UiFactory::Shape(scene, screen.Handle(), "Panel", {{0, 0}, {1, 1}, {0, 20}, {-32, -440}},
                                   EUiShape::RoundRect, UiPalette::Panel.WithAlpha(1));
    // The panel takes touches itself, so those that miss a button don't fall through to what lies
    // behind it.
    panel.SetRadius(44);
    panel.SetRaycastTarget(true);
    // Hangs by its top edge from the top centre of the panel, 40 units down. Its height of four
    // steps, 1080, holds the three unit cards and the spawn-time card.
    const Engine::ObjectHandle cards =
        UiFactory::Rect(scene, panel.Handle(), "Cards",
                        {{0.5f, 1}, {0.5f, 1}, {0, -40}, {980, 4 * CardStep}, {0.5f, 1}})
            .Handle();
    const std::array<Engine::Color, 3> tints = {UiPalette::Steel, Engine::Color{0.55f, 0.85f, 1.f, 1},
                                                Engine::Color{1.f, 0.55f, 0.45f, 1}};
    for (int i = 0; i < 3; ++i) {
        UnitInfoView& card = UnitInfoView::Create(scene, cards, i, tints[static_cast<std::size_t>(i)]);
        // The cards sit at 0, -270 and -540; the spawn-time card below takes the fourth place at
        // -810.
        card.Object().GetComponent<Engine::RectTransform>()->SetAnchoredPosition(
            {0, -CardStep * static_cast<float>(i)});
        // The position in this list is what GetUnitInfoView takes as the unit type, so cards must
        // be added in the order of their index.
        screen._unitsView.push_back(card.Handle());
    }

    auto& time = UiFactory::Shape(scene, cards, "SpawnTimeCard",
                                  UiPlace::At({0.5f, 1}, {0, -3 * CardStep}, {980, 250}), EUiShape::RoundRect,
                                  UiPalette::PanelLight);
    time.SetRadius(36);
    auto& clock =
        UiFactory::Shape(scene, time.Handle(), "ClockIcon", UiPlace::At({0, 0.5f}, {30, 0}, {190, 190}),
                         EUiShape::Clock, UiPalette::Steel);
    clock.SetSecondary(UiPalette::Panel);
    screen._spawnTimeBonusText =
        UiFactory::Text(scene, time.Handle(), "SpawnTimeBonusText",
                        UiPlace::At({0, 0.5f}, {250, 0}, {360, 120}), 64, Engine::ETextAnchor::MiddleLeft)
            .Handle();
    auto& buy = UiFactory::Button(scene, time.Handle(), "UpgradeSpawnTimeBtn",
                                  UiPlace::At({1, 0.5f}, {-30, 0}, {330, 150}), UiPalette::Green);
    screen._upgradeSpawsnTimeBtn = buy.Handle();
    auto& coin = UiFactory::Shape(scene, buy.Handle(), "Coin", UiPlace::At({0, 0.5f}, {24, 0}, {80, 80}),
                                  EUiShape::Coin, UiPalette::Gold);
    coin.SetSecondary(UiPalette::GoldDark);
    screen._spawnTimeButtonText =
        UiFactory::Text(scene, buy.Handle(), "SpawnTimeButtonText",
                        UiPlace::At({1, 0.5f}, {-20, 0}, {200, 120}), 60, Engine::ETextAnchor::MiddleRight)
            .Handle();
    // A child of the card and not of the button, so it can still be seen when the button is hidden
    // at the maximum level.
    screen._spawnTimeMaxLevel =
        UiFactory::Shape(scene, time.Handle(), "SpawnTimeMaxLevel",
                         UiPlace::At({1, 0.5f}, {-110, 0}, {150, 150}), EUiShape::Star, UiPalette::Gold)
            .Handle();
    return screen;
}

// The signal writers are fetched before the click handlers are set, because the handlers write
// through these members.
void UiUpgradeScreen::Init(ICtxForUi& ctx) {
    _upgradeUnitButtonCmd = ctx.QuibPools().GetSignalWrite<Features::Upgrades::Commands::UpgradeButtonCmd>();
    _upgradeSpawnTimeCmd =
        ctx.QuibPools().GetSignalWrite<Features::Upgrades::Commands::UpgradeSpawnTImeCmd>();
    // Each handler holds its own copy of the index and sends it as the unit type, so the second
    // card sends the type with value 1. Cards or buttons that can't be found are skipped.
    for (int i = 0; i < static_cast<int>(_unitsView.size()); ++i)
        if (UnitInfoView* card = GetUnitInfoView(i))
            if (auto* buy = card->BuyButton())
                buy->UpdateOnClick([this, i] { _upgradeUnitButtonCmd.Add().Set(static_cast<EUnitType>(i)); });
    if (auto* buy = UpgradeBtn()) buy->UpdateOnClick([this] { _upgradeSpawnTimeCmd.Add().Set(); });
    // The card starts with its button shown and the star hidden; UpdateTimeBonusMax swaps the two.
    if (Engine::SceneObject* max = GetScene().Get(_spawnTimeMaxLevel)) max->SetActive(false);
}

// Null when the button's object no longer exists.
KestroUiKit::Buttons::UiButton* UiUpgradeScreen::UpgradeBtn() const {
    const Engine::SceneObject* o = GetScene().Get(_upgradeSpawsnTimeBtn);
    return o ? o->GetComponent<KestroUiKit::Buttons::UiButton>() : nullptr;
}

// Writes both labels but doesn't touch the choice between button and star, which belongs to
// UpdateTimeBonusMax.
void UiUpgradeScreen::SetTimeBonusText(float timeBonus, int price) {
    Engine::Scene& scene = GetScene();
    if (auto* o = scene.Get(_spawnTimeBonusText))
        o->GetComponent<Engine::Label>()->SetText(Common::UiNumbers::Default(timeBonus) + "/s");
    if (auto* o = scene.Get(_spawnTimeButtonText))
        o->GetComponent<Engine::Label>()->SetText(std::to_string(price));
}

// The button and the star are switched in opposite directions, so one call always leaves just one
// of them active.
void UiUpgradeScreen::UpdateTimeBonusMax(bool isMax) {
    Engine::Scene& scene = GetScene();
    if (auto* o = scene.Get(_upgradeSpawsnTimeBtn)) o->SetActive(!isMax);
    if (auto* o = scene.Get(_spawnTimeMaxLevel)) o->SetActive(isMax);
}

// The range check comes before the list access, since callers may pass any number. Null also
// covers a card whose object is gone. The four setters below rely on this and silently ignore a
// unit type without a card.
UnitInfoView* UiUpgradeScreen::GetUnitInfoView(int unitType) const {
    if (unitType < 0 || unitType >= static_cast<int>(_unitsView.size())) return nullptr;
    const Engine::SceneObject* o = GetScene().Get(_unitsView[static_cast<std::size_t>(unitType)]);
    return o ? o->GetComponent<UnitInfoView>() : nullptr;
}

void UiUpgradeScreen::SetMaxLevel(int unitType, int strength) {
    if (UnitInfoView* card = GetUnitInfoView(unitType)) card->SetMaxLevel(strength);
}

void UiUpgradeScreen::SetLockContainer(int unitType, bool isLock) {
    if (UnitInfoView* card = GetUnitInfoView(unitType)) card->SetLockedContainer(isLock);
}

void UiUpgradeScreen::SetDmgText(int unitType, int currentDmg, int nextDmg) {
    if (UnitInfoView* card = GetUnitInfoView(unitType)) card->SetDamageText(currentDmg, nextDmg);
}

void UiUpgradeScreen::SetUpgradePriceText(int unitType, int price) {
    if (UnitInfoView* card = GetUnitInfoView(unitType)) card->SetUpgradePriceText(price);
}

// Returns the text as displayed, with the "/s" that SetTimeBonusText adds.
std::string UiUpgradeScreen::TimeBonusText() const {
    return UiFactory::TextOf(GetScene(), _spawnTimeBonusText);
}

std::string UiUpgradeScreen::TimeBonusPriceText() const {
    return UiFactory::TextOf(GetScene(), _spawnTimeButtonText);
}

bool UiUpgradeScreen::IsTimeBonusMaxShown() const {
    const auto* o = GetScene().Get(_spawnTimeMaxLevel);
    // Reads the star's own flag, so the answer holds even while the whole screen is hidden.
    return o && o->ActiveSelf();
}

} // namespace Game::UI::Upgrade
