#pragma once

#include "engine/Scene/Component.h"
#include "engine/Ui/RectTransform.h"

namespace KestroUiKit::FlyIcons {

// The receiving end of fly-icon bursts: counts the icons in flight to it and adds each arrival's share.
class UiFlyIconTargetBase : public Engine::Component {
public:
    virtual int Id() const = 0;
    virtual Engine::RectTransform& Rt() = 0;

    void OnFlyIconStart();
    void OnFlyIconEnd(float valuePerIcon);
    int UsagesCounter() const { return _usagesCounter; }

protected:
    UiFlyIconTargetBase() = default;
    // A copy has nothing in flight.
    UiFlyIconTargetBase(const UiFlyIconTargetBase& other) : Engine::Component(other) {}

    // The first icon of a run of flights leaves.
    virtual void OnFlyIconStartImpl() = 0;
    // An icon arrives while others still fly; `value` holds a whole number.
    virtual void OnFlyIconStep(float value) = 0;
    // The last icon in flight arrives.
    virtual void OnFlyIconEndImpl() = 0;

private:
    int _usagesCounter = 0;
};

} // namespace KestroUiKit::FlyIcons
