/*
 * Switches an icon between shown and hidden with one scale tween at a time: Show drops a running
 * hide, Hide kills a running show. The _isShown flag turns repeated Show or Hide calls into
 * no-ops, while deactivation and the caller's callback wait for the hide tween to end.
 */
#include "uikit/Icons/UiIconBase.h"

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tween/ObjectTweens.h"

namespace KestroUiKit::Icons {

void UiIconBase::Setup(const Engine::RectTransform& mainRt, const Engine::RectTransform& animatedRt) {
    _mainRt = Engine::ComponentRef<Engine::RectTransform>(mainRt);
    _animatedRt = Engine::ComponentRef<Engine::RectTransform>(animatedRt);
}

template <class F> std::function<void()> UiIconBase::OnSelf(F f) const {
    return [scene = &GetScene(), self = Handle(), f] {
        const Engine::SceneObject* o = scene->Get(self);
        if (auto* icon = o ? o->GetComponent<UiIconBase>() : nullptr) f(*icon);
    };
}

Engine::Tween UiIconBase::BuildShowTween(Engine::RectTransform& rt) {
    Engine::SceneObject& o = rt.Object();
    // Every show grows from nothing, even when it interrupts a hide halfway; the hide tween
    // instead starts from whatever scale the icon has.
    o.SetLocalScale({0, 0, 0});
    return Engine::ObjectTweens::Scale(GetScene(), o.Handle(), {1, 1, 1}, 0.5f)
        .SetEase(Engine::EEase::OutBounce);
}

Engine::Tween UiIconBase::BuildHideTween(Engine::RectTransform& rt) {
    return Engine::ObjectTweens::Scale(GetScene(), rt.Object().Handle(), {0, 0, 0}, 0.5f)
        .SetEase(Engine::EEase::InBounce);
}

void UiIconBase::Show() {
    if (_isShown) return;
    _isShown = true;
    Object().SetActive(true);
    OnStartShowing();
    if (_tweenShow.IsActive()) return;
    // The hide is dropped without its end step: that step would deactivate the icon and hand it back
    // as free while it is being shown.
    Engine::Tween hide = _tweenHide;
    _tweenHide = {};
    hide.OnKill({});
    hide.Kill();
    auto* rt = _animatedRt.Get(GetScene());
    if (!rt) return;
    _tweenShow = BuildShowTween(*rt);
    _tweenShow.OnKill(OnSelf([](UiIconBase& icon) { icon._tweenShow = {}; }));
}

void UiIconBase::Hide(std::function<void()> cbHidden) {
    if (!_isShown) return;
    _isShown = false;
    OnStartHiding();
    if (_tweenHide.IsActive()) return;
    _tweenShow.Kill();
    auto* rt = _animatedRt.Get(GetScene());
    if (!rt) return;
    _tweenHide = BuildHideTween(*rt);
    // Hung on the kill, so a hide that is cut short also finishes these steps. The icon is
    // inactive before cb runs, since cb may hand it out for reuse.
    _tweenHide.OnKill(OnSelf([cb = std::move(cbHidden)](UiIconBase& icon) {
        icon._tweenHide = {};
        icon.Object().SetActive(false);
        if (cb) cb();
        icon.OnHidden();
    }));
}

void UiIconBase::HideImmediate() {
    // Does not check _isShown: the hiding steps run even for an icon that is already hidden.
    _isShown = false;
    _tweenShow.Kill();
    _tweenHide.Kill();
    Object().SetActive(false);
    OnStartHiding();
    OnHidden();
}

void UiIconBase::Remap(const Engine::ObjectRemap& remap) {
    _mainRt.Remap(remap);
    _animatedRt.Remap(remap);
}

void UiIconBase::OnDestroy() {
    _tweenShow.Kill();
    _tweenHide.Kill();
}

} // namespace KestroUiKit::Icons
