/*
 * Puts up the button that starts a battle and turns its click into a BattleStartCmd. Create fills
 * _playBtns, and Init then walks that list to attach the click actions, so it has to run after
 * Create. PlayButton is the lookup behind both Init and GetRectButton, and both accept a null from
 * it.
 */
#include "game/UI/Main/UiFightScreen.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/RectTransform.h"
#include "framework/Pools/QuibPoolsContext.h"
#include "game/Contexts/ICtxForUi.h"
#include "game/UI/Common/UiFactory.h"
#include "uikit/Buttons/UiButton.h"

namespace Game::UI::Main {

using Common::EUiShape;
using Common::UiFactory;
using Common::UiPalette;
using Common::UiPlace;

UiFightScreen& UiFightScreen::Create(Engine::Scene& scene, Engine::ObjectHandle parent) {
    auto& screen = CreateOn<UiFightScreen>(scene, parent, "UiFightScreen", 10);
    // Low on the screen, above the footer, where a thumb reaches it.
    auto& play = UiFactory::Button(scene, screen.Handle(), "PlayButton",
                                   {{0.5f, 0}, {0.5f, 0}, {0, 270}, {560, 200}, {0.5f, 0}}, UiPalette::Green);
    UiFactory::Shape(scene, play.Handle(), "PlayIcon", UiPlace::Fill(40), EUiShape::Play, UiPalette::Text);
    screen._playBtns.push_back(play.Handle());
    return screen;
}

void UiFightScreen::Init(ICtxForUi& ctx) {
    // Kept in a member because the click actions below use it long after Init has returned.
    _startPlayCmd = ctx.QuibPools().GetSignalWrite<Features::Battle::Commands::BattleStartCmd>();
    for (int i = 0; i < PlayButtonsCount(); ++i)
        if (auto* button = PlayButton(i)) button->UpdateOnClick([this] { _startPlayCmd.Add().Set(); });
}

KestroUiKit::Buttons::UiButton* UiFightScreen::PlayButton(int index) const {
    return UiFactory::ButtonAt(GetScene(), _playBtns, index);
}

Engine::Rect UiFightScreen::GetRectButton(int index) const {
    const auto* button = PlayButton(index);
    // A missing button and a button without a RectTransform both end in the empty rectangle.
    const auto* rt = button ? button->Object().GetComponent<Engine::RectTransform>() : nullptr;
    return rt ? rt->ScreenBounds() : Engine::Rect{};
}

} // namespace Game::UI::Main
