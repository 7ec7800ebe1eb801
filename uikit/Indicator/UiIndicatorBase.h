#pragma once

#include "engine/Scene/Component.h"
#include "engine/Tween/Tween.h"

namespace KestroUiKit::Indicator {

// A marker that bobs while it is wanted (Turn) and its holder is shown (OnShow/OnHide). A subclass may
// build another animation; its object is shown while the marker plays.
class UiIndicatorBase : public Engine::Component {
public:
    static constexpr float BobHeight = 50;
    static constexpr float BobDuration = 0.4f;

    ~UiIndicatorBase() override;

    virtual void OnShow();
    virtual void OnHide();

    bool IsOn() const { return _isOn; }
    bool IsAvailable() const { return _isAvailable; }

protected:
    UiIndicatorBase() = default;
    // A copy builds its own animation.
    UiIndicatorBase(const UiIndicatorBase& other)
        : Component(other), _isAvailable(other._isAvailable), _isOn(other._isOn) {}

    void Turn(bool isOn);
    // Tear-down: stops and forgets the animation.
    void OnDestroy() override;
    // Built once, on first need; kept after completion so it can be restarted.
    virtual Engine::Tween BuildTween();

private:
    void Apply(bool isOn);

    Engine::Tween _tween;
    bool _isAvailable = false;
    bool _isOn = false;
};

} // namespace KestroUiKit::Indicator
