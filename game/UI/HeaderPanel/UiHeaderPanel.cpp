/*
 * Builds a header with an icon and a number at each end and lets callers write the numbers. Create
 * stores references to the two labels, and the setters and getters work through these. The panel
 * keeps no amounts of its own: the getters read back the label text. Init binds nothing, so
 * callers must push each change.
 */
#include "game/UI/HeaderPanel/UiHeaderPanel.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/RectTransform.h"
#include "game/UI/Common/UiFactory.h"

#include <string>

namespace Game::UI::HeaderPanel {

using Common::EUiShape;
using Common::UiFactory;
using Common::UiPalette;
using Common::UiPlace;

UiHeaderPanel& UiHeaderPanel::Create(Engine::Scene& scene, Engine::ObjectHandle parent) {
    auto& panel = CreateOn<UiHeaderPanel>(scene, parent, "UiHeaderPanel", 20);

    auto& bar =
        UiFactory::Shape(scene, panel.Handle(), "Bar", {{0, 1}, {1, 1}, {0, -16}, {-32, 136}, {0.5f, 1}},
                         EUiShape::RoundRect, UiPalette::Panel);
    bar.SetRadius(44);
    const Engine::ObjectHandle b = bar.Handle();

    auto& coin = UiFactory::Shape(scene, b, "CoinIcon", UiPlace::At({0, 0.5f}, {28, 0}, {96, 96}),
                                  EUiShape::Coin, UiPalette::Gold);
    coin.SetSecondary(UiPalette::GoldDark);
    // The offset of 140 is the icon's 28 plus its width of 96 and a gap of 16.
    auto& ms = UiFactory::Text(scene, b, "CurrencySoftText", UiPlace::At({0, 0.5f}, {140, 0}, {380, 110}), 64,
                               Engine::ETextAnchor::MiddleLeft);
    panel._currencySoftText = ms;

    // Mirrors the left end with negated x offsets; the right-aligned text grows towards the
    // middle.
    auto& sword = UiFactory::Shape(scene, b, "StrengthIcon", UiPlace::At({1, 0.5f}, {-28, 0}, {96, 96}),
                                   EUiShape::Sword, UiPalette::Steel);
    sword.SetSecondary(UiPalette::Wood);
    auto& dmg = UiFactory::Text(scene, b, "DamageText", UiPlace::At({1, 0.5f}, {-140, 0}, {380, 110}), 64,
                                Engine::ETextAnchor::MiddleRight);
    panel._damageText = dmg;
    return panel;
}

// Takes text the caller has already formatted, whereas SetDmgText writes plain digits: 12500
// becomes "12500".
void UiHeaderPanel::SetMsText(std::string_view amount) {
    UiFactory::SetText(GetScene(), _currencySoftText.Object(), std::string(amount));
}

void UiHeaderPanel::SetDmgText(int amount) {
    UiFactory::SetText(GetScene(), _damageText.Object(), std::to_string(amount));
}

std::string UiHeaderPanel::MsText() const {
    return UiFactory::TextOf(GetScene(), _currencySoftText.Object());
}

std::string UiHeaderPanel::DmgText() const {
    return UiFactory::TextOf(GetScene(), _damageText.Object());
}

} // namespace Game::UI::HeaderPanel
