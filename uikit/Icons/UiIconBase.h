#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentRef.h"
#include "engine/Tween/Tween.h"
#include "engine/Ui/RectTransform.h"

#include <functional>
#include <string>

namespace KestroUiKit::Icons {

// A status icon that pops in and out with a scale animation. A concrete icon fills the three steps.
class UiIconBase : public Engine::Component {
public:
    // Scene-set: the rectangle the group moves and the one the animations scale.
    void Setup(const Engine::RectTransform& mainRt, const Engine::RectTransform& animatedRt);

    void Show();
    // `cbHidden` runs once the hide animation has ended (never when the icon was not shown).
    void Hide(std::function<void()> cbHidden = {});
    void HideImmediate();
    void SetId(std::string id) { _id = std::move(id); }

    const std::string& Id() const { return _id; }
    bool IsShown() const { return _isShown; }
    Engine::RectTransform* MainRt() const { return _mainRt.Get(GetScene()); }

protected:
    UiIconBase() = default;
    // A copy takes the scene-set rectangles, hidden and without animations.
    UiIconBase(const UiIconBase& other)
        : Engine::Component(other), _mainRt(other._mainRt), _animatedRt(other._animatedRt), _id(other._id) {}

    virtual Engine::Tween BuildShowTween(Engine::RectTransform& rt);
    virtual Engine::Tween BuildHideTween(Engine::RectTransform& rt);
    virtual void OnStartShowing() = 0;
    virtual void OnStartHiding() = 0;
    virtual void OnHidden() = 0;

    void Remap(const Engine::ObjectRemap& remap) override;
    void OnDestroy() override;

private:
    // The animations' end steps find the icon again by its object: they may run after it is gone.
    template <class F> std::function<void()> OnSelf(F f) const;

    Engine::ComponentRef<Engine::RectTransform> _mainRt;
    Engine::ComponentRef<Engine::RectTransform> _animatedRt;
    Engine::Tween _tweenShow;
    Engine::Tween _tweenHide;
    bool _isShown = false;
    std::string _id;
};

} // namespace KestroUiKit::Icons
