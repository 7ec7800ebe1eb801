#pragma once

#include "engine/Render/Color.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/ObjectHandle.h"
#include "game/UI/Common/UiShape.h"
#include "game/UI/FooterPanel/FooterButtonType.h"

namespace KestroUiKit::Buttons {
class UiButton;
}

namespace Game::UI::FooterPanel {

// One button of the footer: its icon (or the lock in its place) over its own picture. Its flexible
// width is its share of the bar.
class FooterBtnView : public Engine::ComponentOf<FooterBtnView> {
public:
    static FooterBtnView& Create(Engine::Scene& scene, Engine::ObjectHandle parent, FooterButtonType type,
                                 Common::EUiShape icon);

    FooterButtonType BtnType() const { return _btnType; }
    bool IsLock() const { return _isLock; }
    KestroUiKit::Buttons::UiButton& Btn() const;
    float LayoutElem() const { return _flexibleWidth; }
    void SetLayoutElem(float flexibleWidth) { _flexibleWidth = flexibleWidth; }

    void SetLocked(bool isLock);
    // The button's picture; the placeholder art tells pictures apart by colour.
    void SetSprite(Engine::Color sprite);
    Engine::Color Sprite() const;
    void TweenSpriteX(float scaleX, float duration);
    void SetType(FooterButtonType type) { _btnType = type; }

    Engine::ObjectHandle Icon() const { return _icon; }
    Engine::ObjectHandle IconLocked() const { return _iconLocked; }

protected:
    void Awake() override { SetLocked(false); }

private:
    Common::UiShape* Image() const;

    float _flexibleWidth = 1;
    Engine::ObjectHandle _icon;
    Engine::ObjectHandle _iconLocked;
    bool _isLock = false;
    FooterButtonType _btnType = FooterButtonType::Fight;
};

} // namespace Game::UI::FooterPanel
