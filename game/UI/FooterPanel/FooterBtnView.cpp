/*
 * Builds one footer button and switches its look. The view sits on the same object as the UiButton
 * and its face, with the icon and the padlock as two children of which SetLocked shows one. The
 * flexible width is only a number kept here; UiFooterPanel animates it and turns it into a real
 * width.
 */
#include "game/UI/FooterPanel/FooterBtnView.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/RectTransform.h"
#include "game/UI/Common/UiFactory.h"
#include "uikit/Buttons/UiButton.h"

namespace Game::UI::FooterPanel {

using Common::EUiShape;
using Common::UiFactory;
using Common::UiPalette;
using Common::UiPlace;

FooterBtnView& FooterBtnView::Create(Engine::Scene& scene, Engine::ObjectHandle parent, FooterButtonType type,
                                     EUiShape icon) {
    // The position and size are only a start: the footer's layout overwrites both, along with the
    // anchors and pivot.
    auto& button = UiFactory::Button(scene, parent, "FooterBtn", UiPlace::At({0, 0.5f}, {}, {300, 170}),
                                     UiPalette::PanelLight);
    Engine::SceneObject& o = button.Object();
    auto& view = o.AddComponent<FooterBtnView>();
    view._btnType = type;
    auto& iconShape = UiFactory::Shape(scene, o.Handle(), "Icon", UiPlace::Fill(30), icon, UiPalette::Steel);
    iconShape.SetSecondary(UiPalette::Wood);
    view._icon = iconShape.Handle();
    auto& lock = UiFactory::Shape(scene, o.Handle(), "IconLocked", UiPlace::Fill(40), EUiShape::Lock,
                                  UiPalette::TextDim);
    lock.SetSecondary(UiPalette::TextDim);
    view._iconLocked = lock.Handle();
    // Has to follow the storing of both handles, since it shows the icon and hides the padlock
    // through them.
    view.SetLocked(false);
    return view;
}

KestroUiKit::Buttons::UiButton& FooterBtnView::Btn() const {
    // Dereferenced without a check, so the view belongs only on an object that has a UiButton, as
    // Create ensures.
    return *Object().GetComponent<KestroUiKit::Buttons::UiButton>();
}

Common::UiShape* FooterBtnView::Image() const {
    return Object().GetComponent<Common::UiShape>();
}

void FooterBtnView::SetLocked(bool isLock) {
    _isLock = isLock;
    // The flag is kept even when there is no object yet to show it on.
    if (!IsAttached()) return;
    Engine::Scene& scene = GetScene();
    if (auto* icon = scene.Get(_icon)) icon->SetActive(!isLock);
    if (auto* locked = scene.Get(_iconLocked)) locked->SetActive(isLock);
}

void FooterBtnView::SetSprite(Engine::Color sprite) {
    if (auto* image = Image()) image->SetColor(sprite);
}

Engine::Color FooterBtnView::Sprite() const {
    const auto* image = Image();
    return image ? image->GetColor() : Engine::Color::Clear();
}

void FooterBtnView::TweenSpriteX(float scaleX, float duration) {
    Engine::Scene& scene = GetScene();
    // The hidden picture is scaled along with the visible one, so both match if the lock changes
    // later.
    for (Engine::ObjectHandle h : {_icon, _iconLocked})
        UiFactory::TweenFloat(scene, h, UiFactory::ScaleX, UiFactory::SetScaleX, scaleX, duration)
            .SetEase(Engine::EEase::OutBack);
}

} // namespace Game::UI::FooterPanel
