/*
 * Builds the overlay of a running battle and passes calls on to its parts. Create lays out the
 * back button, the level plate and the strength bar and keeps handles, so later access looks each
 * object up in the scene again. Init supplies the localisation that SetLevel needs and turns a
 * click on the back button into a LocSpawnCmd. SetStatusBar hands a player's share and draw order
 * to the UiStatusBar.
 */
#include "game/UI/GamePlay/UiGameplayScreen.h"

#include "engine/Localization/Localization.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RectTransform.h"
#include "framework/Pools/QuibPoolsContext.h"
#include "game/Contexts/ICtxForUi.h"
#include "game/UI/Common/UiFactory.h"
#include "game/UI/GamePlay/UiStatusBar.h"
#include "uikit/Buttons/UiButton.h"

#include <algorithm>
#include <fmt/format.h>

namespace Game::UI::GamePlay {

using Common::EUiShape;
using Common::UiFactory;
using Common::UiPalette;
using Common::UiPlace;

UiGameplayScreen& UiGameplayScreen::Create(Engine::Scene& scene, Engine::ObjectHandle parent) {
    auto& screen = CreateOn<UiGameplayScreen>(scene, parent, "UiGameplayScreen", 10);
    // One low row under the header, which stays during battles; the bar sits where the footer was.
    auto& back = UiFactory::Button(scene, screen.Handle(), "BackButton",
                                   UiPlace::At({0, 1}, {32, -160}, {112, 84}), UiPalette::PanelLight);
    UiFactory::Shape(scene, back.Handle(), "BackIcon", UiPlace::Fill(26), EUiShape::Back, UiPalette::Text);
    screen._backBtn = back.Handle();

    auto& plate =
        UiFactory::Shape(scene, screen.Handle(), "LevelPlate", UiPlace::At({0.5f, 1}, {0, -160}, {440, 84}),
                         EUiShape::RoundRect, UiPalette::Panel);
    plate.SetRadius(40);
    screen._levelText = UiFactory::Text(scene, plate.Handle(), "LevelText", UiPlace::Fill(), 46).Handle();
    // Player orders count from 11 here: order 2 in SetStatusBar sorts at 13.
    screen._sliderStatus = UiStatusBar::Create(scene, screen.Handle(), 11).Handle();
    return screen;
}

void UiGameplayScreen::Init(ICtxForUi& ctx) {
    _spawnLocCmd = ctx.QuibPools().GetSignalWrite<Features::Loc::Commands::LocSpawnCmd>();
    _localization = ctx.Localization();
    if (auto* back = BackButton()) back->UpdateOnClick([this] { _spawnLocCmd.Add().Set(); });
}

// Needs the bar's object to be alive: it returns a reference, so unlike BackButton it cannot
// report a missing one.
UiStatusBar& UiGameplayScreen::SliderStatus() const {
    return *GetScene().Get(_sliderStatus)->GetComponent<UiStatusBar>();
}

KestroUiKit::Buttons::UiButton* UiGameplayScreen::BackButton() const {
    const Engine::SceneObject* o = GetScene().Get(_backBtn);
    return o ? o->GetComponent<KestroUiKit::Buttons::UiButton>() : nullptr;
}

void UiGameplayScreen::SetLevel(int area, int loc) {
    // Before Init there is no localisation, and the label keeps its text.
    if (!_localization) return;
    Engine::Scene* scene = &GetScene();
    // The callback may run after the label is gone, so it captures the handle and looks it up
    // again instead of using this. With the word "Level", area 2 and loc 5 it writes "Level 2-5".
    const Engine::ObjectHandle label = _levelText;
    _localization->GetLocalizedStringAsync(
        "MainStringTable", "gameplay_levelText", [scene, label, area, loc](const std::string& text) {
            const Engine::SceneObject* o = scene->Get(label);
            if (!o) return;
            o->GetComponent<Engine::Label>()->SetText(fmt::format("{} {}-{}", text, area, loc));
        });
}

void UiGameplayScreen::SetStatusBar(int playerId, float value, int order, bool animated) {
    // The sliders run from 0 to 1, so a share of 1.2 is drawn as 1.
    value = std::clamp(value, 0.f, 1.f);
    UiStatusBar& bar = SliderStatus();
    if (animated)
        bar.DOValue(playerId, value, _animationDuration);
    else
        bar.SetValue(playerId, value);
    // The order changes at once, even while the value is still moving.
    bar.SetLayer(playerId, order);
}

void UiGameplayScreen::SetActiveBackToMenuBtn(bool isActive) {
    if (Engine::SceneObject* o = GetScene().Get(_backBtn)) o->SetActive(isActive);
}

std::string UiGameplayScreen::LevelText() const {
    return UiFactory::TextOf(GetScene(), _levelText);
}

} // namespace Game::UI::GamePlay
