/*
 * Runs the bottom bar, where one button at a time is selected, larger and in its own colour.
 * Create builds the bar and three buttons; Init fetches the signal writers, attaches the click
 * handlers and then selects Fight itself, so the first screen command is written there. A click
 * starts the tweens and asks for the matching screen. The width tweens change only each view's
 * share of the bar, and Update turns these shares into positions and sizes.
 */
#include "game/UI/FooterPanel/UiFooterPanel.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/RectTransform.h"
#include "framework/Pools/QuibPoolsContext.h"
#include "game/Contexts/ICtxForUi.h"
#include "game/UI/Common/UiFactory.h"
#include "game/UI/FooterPanel/FooterBtnView.h"
#include "game/UI/Main/UiFightScreen.h"
#include "game/UI/Upgrade/UiUpgradeScreen.h"
#include "uikit/Buttons/UiButton.h"

namespace Game::UI::FooterPanel {

using Common::EUiShape;
using Common::UiFactory;
using Common::UiPalette;
using KestroUiKit::Screens::ScreenSystems::Commands::ScreenShowCmd;

namespace {
constexpr float BarPadding = 16;
constexpr float ButtonGap = 14;
} // namespace

UiFooterPanel& UiFooterPanel::Create(Engine::Scene& scene, Engine::ObjectHandle parent) {
    auto& panel = CreateOn<UiFooterPanel>(scene, parent, "UiFooterPanel", 20);
    // Stretched along the parent's bottom edge: the size delta of -32 with a centred pivot leaves
    // 16 free on either side, and the bar floats 16 above the bottom.
    auto& bar =
        UiFactory::Shape(scene, panel.Handle(), "Bar", {{0, 0}, {1, 0}, {0, 16}, {-32, 210}, {0.5f, 0}},
                         EUiShape::RoundRect, UiPalette::Panel);
    bar.SetRadius(44);
    panel._bar = bar.Handle();
    panel._selectedIcon = UiPalette::Green;
    panel._defaultIcon = UiPalette::PanelLight;
    panel._shopButton =
        FooterBtnView::Create(scene, bar.Handle(), FooterButtonType::Shop, EUiShape::Bag).Handle();
    panel._fightButton =
        FooterBtnView::Create(scene, bar.Handle(), FooterButtonType::Fight, EUiShape::Swords).Handle();
    panel._upradeButton =
        FooterBtnView::Create(scene, bar.Handle(), FooterButtonType::Upgrade, EUiShape::Up).Handle();
    return panel;
}

void UiFooterPanel::Init(ICtxForUi& ctx) {
    _screenShowCmd = ctx.QuibPools().GetNfSignalWrite<ScreenShowCmd>();
    _openPanelEv = ctx.QuibPools().GetSignalWrite<Events::FooterOpenPanelEv>();
    // Shop and Upgrade have nothing to open yet: only Fight takes clicks.
    _buttons[FooterButtonType::Fight] = _fightButton;
    // Walks only the buttons entered in the map, so a button left out of it gets no listener.
    for (const auto& [type, handle] : _buttons) {
        FooterBtnView* view = ViewOf(handle);
        if (!view) continue;
        // The listener keeps a handle and finds the view at click time, so it never holds a
        // pointer to a view that has been destroyed.
        const Engine::ObjectHandle h = handle;
        view->Btn().AddListener([this, h] {
            if (FooterBtnView* v = ViewOf(h)) OnButtonClicked(*v);
        });
        view->SetType(type);
    }
    // Must stay after the signal writers are fetched, because selecting a button writes to both at
    // once.
    if (FooterBtnView* fight = ViewOf(_fightButton)) OnButtonClicked(*fight);
}

FooterBtnView* UiFooterPanel::ViewOf(Engine::ObjectHandle h) const {
    const Engine::SceneObject* o = GetScene().Get(h);
    return o ? o->GetComponent<FooterBtnView>() : nullptr;
}

FooterBtnView* UiFooterPanel::View(FooterButtonType type) const {
    switch (type) {
    case FooterButtonType::Shop:
        return ViewOf(_shopButton);
    case FooterButtonType::Upgrade:
        return ViewOf(_upradeButton);
    case FooterButtonType::Fight:
        return ViewOf(_fightButton);
    }
    return nullptr;
}

FooterBtnView* UiFooterPanel::CurrentSelected() const {
    return ViewOf(_currentSelected);
}

void UiFooterPanel::OnButtonClicked(FooterBtnView& clicked) {
    if (clicked.IsLock()) return;
    // Clicking the selected button neither restarts its tweens nor asks for its screen again.
    if (clicked.Handle() == _currentSelected) return;
    Engine::Scene& scene = GetScene();
    // Animates a button's share of the bar and returns the tween so that the caller can add a
    // completion step. The inner lambdas refer to the scene object itself, not to this function's
    // local name for it, so they stay valid after the click is handled for as long as the scene
    // lives.
    auto tweenWidth = [&scene](Engine::ObjectHandle h, float end, float seconds) {
        return scene.Tweens()
            .To<float>(
                [&scene, h] {
                    const auto* o = scene.Get(h);
                    const auto* v = o ? o->GetComponent<FooterBtnView>() : nullptr;
                    return v ? v->LayoutElem() : 0.f;
                },
                [&scene, h](float w) {
                    const auto* o = scene.Get(h);
                    if (auto* v = o ? o->GetComponent<FooterBtnView>() : nullptr) v->SetLayoutElem(w);
                },
                end, seconds)
            .SetEase(Engine::EEase::OutQuad)
            .SetLink(scene, h);
    };
    // There is no previous button on the first selection, so then only the clicked one is
    // animated.
    if (FooterBtnView* previous = CurrentSelected()) {
        previous->SetSprite(_defaultIcon);
        UiFactory::TweenFloat(scene, previous->Handle(), UiFactory::ScaleY, UiFactory::SetScaleY,
                              defaultScale, duration)
            .SetEase(Engine::EEase::OutBack);
        previous->TweenSpriteX(defaultScale, duration);
        // The same constant serves as the rest scale and as the rest share of the bar.
        tweenWidth(previous->Handle(), defaultScale, duration);
    }
    clicked.SetSprite(_selectedIcon);
    clicked.TweenSpriteX(_localScale, duration);
    // The y scale acts on the whole button and its children inherit it, while the x scale is set
    // on the icons alone. The icon thus grows on both axes, and the button's own width is left to
    // the layout.
    UiFactory::TweenFloat(scene, clicked.Handle(), UiFactory::ScaleY, UiFactory::SetScaleY, _localScale,
                          duration)
        .SetEase(Engine::EEase::OutBack);
    // The selection counts once the button has grown: a second click meanwhile selects it again.
    const Engine::ObjectHandle h = clicked.Handle();
    // Only the width tween carries the completion step, so the selection is recorded once although
    // several tweens run.
    tweenWidth(h, layoutScaleX, duration).OnComplete([this, h] { _currentSelected = h; });
    ScreenShowByType(clicked.BtnType());
}

void UiFooterPanel::ScreenShowByType(FooterButtonType type) {
    if (type == FooterButtonType::Fight) _screenShowCmd.AddNf().Set<Main::UiFightScreen>(true);
    if (type == FooterButtonType::Upgrade) _screenShowCmd.AddNf().Set<Upgrade::UiUpgradeScreen>(true);
    // Written for each type, including Shop, which has no screen command of its own.
    _openPanelEv.Add().Set();
}

void UiFooterPanel::SetLockedBtn(FooterButtonType type, bool isLock) {
    // Changes only the lock's look and flag; a button that is already selected stays selected.
    if (FooterBtnView* view = View(type)) view->SetLocked(isLock);
}

Engine::Rect UiFooterPanel::GetButtonPos(FooterButtonType type) const {
    const FooterBtnView* view = View(type);
    const auto* rt = view ? view->Object().GetComponent<Engine::RectTransform>() : nullptr;
    // An empty rect stands for a button that cannot be found.
    return rt ? rt->ScreenBounds() : Engine::Rect{};
}

void UiFooterPanel::Update() {
    const Engine::SceneObject* bar = GetScene().Get(_bar);
    const auto* barRt = bar ? bar->GetComponent<Engine::RectTransform>() : nullptr;
    if (!barRt) return;
    // This array sets the order from left to right: Shop, Fight, Upgrade. It differs from the
    // order of the enum values.
    const std::array<FooterBtnView*, 3> row = {ViewOf(_shopButton), ViewOf(_fightButton),
                                               ViewOf(_upradeButton)};
    float total = 0;
    for (const FooterBtnView* v : row)
        if (v) total += v->LayoutElem();
    // Guards the division by the total below, for a row with no views or with no width to share
    // out.
    if (total <= 0) return;
    const Engine::Vec2 size = barRt->Size();
    // What is left for the buttons after the padding and two gaps. A bar 1000 wide leaves 940;
    // shares of 1, 2 and 1 then give widths of 235, 470 and 235, and the last button ends at 984,
    // which is 16 short of the edge.
    const float room = size.x - 2 * BarPadding - ButtonGap * static_cast<float>(row.size() - 1);
    float x = BarPadding;
    for (FooterBtnView* v : row) {
        if (!v) continue;
        const float w = room * v->LayoutElem() / total;
        auto* rt = v->Object().GetComponent<Engine::RectTransform>();
        rt->SetAnchors({0, 0.5f}, {0, 0.5f});
        rt->SetPivot({0.5f, 0.5f});
        // The pivot is in the middle, so the position is the left edge plus half the width. A
        // button's y scale therefore grows it equally up and down.
        rt->SetAnchoredPosition({x + w * 0.5f, 0});
        // With the bar 210 high this gives buttons of 158, which leaves the selected one some room
        // to grow.
        rt->SetSizeDelta({w, size.y - 2 * BarPadding - 20});
        x += w + ButtonGap;
    }
}

} // namespace Game::UI::FooterPanel
