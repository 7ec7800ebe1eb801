#pragma once

#include "engine/Math/Vec2.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/ObjectHandle.h"
#include "engine/Tween/Tween.h"
#include "engine/Ui/RectTransform.h"

#include <map>
#include <optional>
#include <vector>

namespace KestroUiKit::Display {
class DisplayHandler;
}

namespace KestroUiKit::FlyIcons {

class UiFlyIconTargetBase;

// Launches bursts of small pictures that fly one after another from a source to a target. A concrete
// animator decides when to launch and may shape the flight.
class UiFlyIconsAnimatorBase : public Engine::Component {
public:
    bool IsAnyFlying() const { return !_alive.empty(); }
    // Completes every flight at once, arrivals included, the last launched first.
    void StopAll();

protected:
    UiFlyIconsAnimatorBase() = default;
    // A copy takes the container only; it has no targets, templates or flights.
    UiFlyIconsAnimatorBase(const UiFlyIconsAnimatorBase& other)
        : Engine::Component(other), _containerRt(other._containerRt) {}

    // Scene-set: the parent of created fly icons.
    void SetContainer(Engine::ObjectHandle container) { _containerRt = container; }
    // Keeps the display handler (none: positions are the rectangles' screen positions) and registers
    // every target of the scene, inactive ones included.
    void InitImpl(const Display::DisplayHandler* displayHandler);

    // Refused with "icons are flying" while IsAnyFlying; a second target of one id throws.
    void AddTarget(UiFlyIconTargetBase& target);
    void RemoveTarget(int targetId);
    // Destroys the idle icons made from the old template.
    void SetIconPref(int iconId, Engine::ObjectHandle pref);

    void LaunchBurst(int iconId, const Engine::RectTransform* sourceRt,
                     std::optional<Engine::Vec2> sourceWorldPos, int targetId, float delay, int iconsCount,
                     float value);

    virtual Engine::Tween BuildTween(Engine::RectTransform& iconRt, int iconIdx, int iconsCount,
                                     Engine::Vec2 sourcePos, Engine::Vec2 targetPos);
    virtual void OnBurstLaunchStarted(int, Engine::Vec2, Engine::Vec2, float) {}

    void Remap(const Engine::ObjectRemap& remap) override;
    void OnDestroy() override;

private:
    void RefuseWhileFlying() const;
    Engine::ObjectHandle GetFreeIcon(int iconId);
    UiFlyIconTargetBase& TargetOf(int targetId) const;
    Engine::Vec2 PosOnMainCanvas(const Engine::RectTransform& rt) const;

    Engine::ObjectHandle _containerRt;
    const Display::DisplayHandler* _displayHandler = nullptr;
    std::map<int, Engine::ObjectHandle> _targetIdToTarget;
    std::map<int, Engine::ObjectHandle> _iconIdToPref;
    std::map<int, std::vector<Engine::ObjectHandle>> _iconIdToFreeIcons;
    std::vector<Engine::Tween> _alive;
};

} // namespace KestroUiKit::FlyIcons
