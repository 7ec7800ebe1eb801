/*
 * Builds the end-of-battle popup and shows it for a win or a loss. Create lays out the dimmer,
 * panel, texts and button and keeps their handles; Init then supplies the localization and the
 * signal that a click on the button writes. SetEndGameStatus starts the pop-in, which also
 * activates the screen, and then sets the panel's colours and texts for the result. Since the
 * localized texts arrive through a callback, Init has to come before the first result.
 */
#include "game/UI/EndGame/UiEndGameScreen.h"

#include "engine/Localization/Localization.h"
#include "engine/Scene/Scene.h"
#include "engine/Tween/ObjectTweens.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/UiTweens.h"
#include "framework/Pools/QuibPoolsContext.h"
#include "game/Contexts/ICtxForUi.h"
#include "game/UI/Common/UiFactory.h"
#include "uikit/Buttons/UiButton.h"

namespace Game::UI::EndGame {

using Common::EUiShape;
using Common::UiFactory;
using Common::UiPalette;
using Common::UiPlace;
using Common::UiShape;

UiEndGameScreen& UiEndGameScreen::Create(Engine::Scene& scene, Engine::ObjectHandle parent) {
    auto& screen = CreateOn<UiEndGameScreen>(scene, parent, "UiEndGameScreen", 30);
    // The battle stays visible, dimmed, and takes no touches while the result is up.
    auto& dim =
        UiFactory::Shape(scene, screen.Handle(), "Dim", UiPlace::Fill(), EUiShape::RoundRect, UiPalette::Dim);
    // With no radius the shape becomes a plain quad and covers the screen into its corners.
    dim.SetRadius(0);
    // Shapes are built without a raycast target, so blocking the touches has to be asked for.
    dim.SetRaycastTarget(true);

    // The two rims must stay different colours: IsVictorySprite tells the results apart by the rim
    // alone.
    screen._victorySpriteBG = {UiPalette::Panel.WithAlpha(0.96f), UiPalette::Gold};
    screen._defeatSpriteBG = {Engine::Color{0.16f, 0.12f, 0.14f, 0.96f}, UiPalette::Red};
    auto& panel = UiFactory::Shape(scene, screen.Handle(), "RewardPanel",
                                   UiPlace::At({0.5f, 0.5f}, {0, 60}, {880, 820}), EUiShape::RoundRect,
                                   screen._victorySpriteBG.Fill);
    panel.SetRadius(60);
    panel.SetOutline(10);
    panel.SetSecondary(screen._victorySpriteBG.Rim);
    panel.SetRaycastTarget(true);
    screen._rewardPanel = panel.Handle();
    const Engine::ObjectHandle p = panel.Handle();

    screen._titleText =
        UiFactory::Text(scene, p, "TitleText", UiPlace::At({0.5f, 1}, {0, -70}, {800, 150}), 110).Handle();
    auto& coin = UiFactory::Shape(scene, p, "CoinIcon", UiPlace::At({0.5f, 0.5f}, {-110, 30}, {150, 150}),
                                  EUiShape::Coin, UiPalette::Gold);
    coin.SetSecondary(UiPalette::GoldDark);
    screen._countCoinsText =
        UiFactory::Text(scene, p, "CountCoinsText", UiPlace::At({0.5f, 0.5f}, {150, 30}, {260, 150}), 96,
                        Engine::ETextAnchor::MiddleLeft)
            .Handle();
    auto& next = UiFactory::Button(scene, p, "NextButton", UiPlace::At({0.5f, 0}, {0, 70}, {560, 170}),
                                   UiPalette::Green);
    screen._btnText = UiFactory::Text(scene, next.Handle(), "BtnText", UiPlace::Fill(10), 72).Handle();
    screen._nextBtns.push_back(next.Handle());
    return screen;
}

void UiEndGameScreen::Init(ICtxForUi& ctx) {
    // Needed before the button can be clicked, because its handler writes through this member.
    _locSpawnCmd = ctx.QuibPools().GetSignalWrite<Features::Loc::Commands::LocSpawnCmd>();
    _localization = ctx.Localization();
    for (int i = 0; i < NextButtonsCount(); ++i)
        if (auto* button = NextButton(i)) button->UpdateOnClick([this] { _locSpawnCmd.Add().Set(); });
}

KestroUiKit::Buttons::UiButton* UiEndGameScreen::NextButton(int index) const {
    return UiFactory::ButtonAt(GetScene(), _nextBtns, index);
}

void UiEndGameScreen::SetEndGameStatus(bool isPlayerWin, int reward) {
    // Comes first because it sets the panel's alpha to 0 for the fade; the recolouring below then
    // carries that alpha over and does not bring the panel back at full strength.
    DoAnimScale();
    Engine::Scene& scene = GetScene();
    if (const Engine::SceneObject* panel = scene.Get(_rewardPanel)) {
        const PanelSprite& sprite = isPlayerWin ? _victorySpriteBG : _defeatSpriteBG;
        auto* shape = panel->GetComponent<UiShape>();
        // The colour's alpha belongs to the pop-in's fade.
        shape->SetColor(sprite.Fill.WithAlpha(shape->Alpha()));
        shape->SetSecondary(sprite.Rim);
    }
    SetLabel(_titleText, isPlayerWin ? "end_title_win" : "end_title_lose");
    SetLabel(_btnText, isPlayerWin ? "end_next" : "end_restart");
    UiFactory::SetText(scene, _countCoinsText, std::to_string(reward));
}

// The label keeps its old text until the string is delivered, and keeps it for good when there is
// no localization. The callback holds the scene and a handle, not this screen, so a label that is
// gone by then is skipped, but the scene must still exist.
void UiEndGameScreen::SetLabel(Engine::ObjectHandle label, const std::string& key) {
    if (!_localization) return;
    Engine::Scene* scene = &GetScene();
    _localization->GetLocalizedStringAsync("MainStringTable", key, [scene, label](const std::string& text) {
        UiFactory::SetText(*scene, label, text);
    });
}

void UiEndGameScreen::DoAnimScale() {
    Engine::Scene& scene = GetScene();
    Engine::SceneObject* panel = scene.Get(_rewardPanel);
    if (!panel) return;
    // A result shown during an earlier pop-in must stop that one first, or two sequences would
    // drive the same scale and alpha.
    _sequence.Kill();
    auto* image = panel->GetComponent<UiShape>();
    image->SetColor(image->GetColor().WithAlpha(0));
    // The rest scale is taken once: a pop-in cut short must not become the next one's rest.
    if (!_restScale) _restScale = panel->LocalScale();
    const Engine::Vec3 s = *_restScale;
    // Starts a fixed 0.25 below rest on x and y, so a rest scale of 1 begins at 0.75. The step is
    // subtracted, not multiplied.
    panel->SetLocalScale({s.x - 0.25f, s.y - 0.25f, s.z});
    // Activated only after the start scale and alpha are in place, so the panel does not appear at
    // full size first.
    Object().SetActive(true);
    _sequence = scene.Tweens().NewSequence();
    // Both tweens are inserted at time 0 and run together. With the default 0.7 s the fade ends
    // after 0.49 s, so the panel is already opaque while the scale still overshoots and settles.
    _sequence.Insert(0, Engine::UiTweens::Fade(*image, 1, _appearDuration * 0.7f));
    _sequence.Insert(0, Engine::ObjectTweens::Scale(scene, _rewardPanel, s, _appearDuration)
                            .SetEase(Engine::EEase::OutBack, _overshoot));
    _sequence.SetLink(scene, _rewardPanel);
}

std::string UiEndGameScreen::TitleText() const {
    return UiFactory::TextOf(GetScene(), _titleText);
}

std::string UiEndGameScreen::ButtonText() const {
    return UiFactory::TextOf(GetScene(), _btnText);
}

std::string UiEndGameScreen::CoinsText() const {
    return UiFactory::TextOf(GetScene(), _countCoinsText);
}

// Compares the rim and not the fill, whose alpha changes during the pop-in. A panel that is gone
// counts as no victory.
bool UiEndGameScreen::IsVictorySprite() const {
    const Engine::SceneObject* o = GetScene().Get(_rewardPanel);
    return o && o->GetComponent<UiShape>()->Secondary() == _victorySpriteBG.Rim;
}

} // namespace Game::UI::EndGame
