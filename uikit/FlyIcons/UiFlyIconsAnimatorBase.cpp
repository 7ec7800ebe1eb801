/*
 * Splits a value over a burst of pooled icons and flies each from a source point to a registered
 * target. LaunchBurst finds the target, takes icons from the free lists, tells the target of each
 * departure and leaves the rest to tween steps: the start shows the icon, completion credits the
 * target, pools the icon and drops the flight from _alive. While _alive holds anything, targets
 * and templates cannot change. Steps look objects up by handle, because either end may be gone by
 * then.
 */
#include "uikit/FlyIcons/UiFlyIconsAnimatorBase.h"

#include "engine/Scene/ObjectRemap.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tween/Ease.h"
#include "engine/Ui/UiTweens.h"
#include "uikit/Display/DisplayHandler.h"
#include "uikit/FlyIcons/UiFlyIconTargetBase.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace KestroUiKit::FlyIcons {

void UiFlyIconsAnimatorBase::RefuseWhileFlying() const {
    if (IsAnyFlying()) throw std::logic_error("icons are flying");
}

void UiFlyIconsAnimatorBase::InitImpl(const Display::DisplayHandler* displayHandler) {
    _displayHandler = displayHandler;
    std::vector<UiFlyIconTargetBase*> targets;
    GetScene().FindAll(targets, true);
    for (UiFlyIconTargetBase* t : targets)
        if (!_targetIdToTarget.emplace(t->Id(), t->Handle()).second)
            throw std::invalid_argument("two fly-icon targets of one id");
}

void UiFlyIconsAnimatorBase::AddTarget(UiFlyIconTargetBase& target) {
    RefuseWhileFlying();
    if (!_targetIdToTarget.emplace(target.Id(), target.Handle()).second)
        throw std::invalid_argument("two fly-icon targets of one id");
}

void UiFlyIconsAnimatorBase::RemoveTarget(int targetId) {
    RefuseWhileFlying();
    _targetIdToTarget.erase(targetId);
}

void UiFlyIconsAnimatorBase::SetIconPref(int iconId, Engine::ObjectHandle pref) {
    // With nothing in flight, no icon of the old template can come back to the free list after it
    // is emptied.
    RefuseWhileFlying();
    _iconIdToPref[iconId] = pref;
    const auto free = _iconIdToFreeIcons.find(iconId);
    if (free == _iconIdToFreeIcons.end()) return;
    for (Engine::ObjectHandle h : free->second)
        GetScene().Destroy(h);
    _iconIdToFreeIcons.erase(free);
}

UiFlyIconTargetBase& UiFlyIconsAnimatorBase::TargetOf(int targetId) const {
    const Engine::SceneObject* o = GetScene().Get(_targetIdToTarget.at(targetId));
    auto* target = o ? o->GetComponent<UiFlyIconTargetBase>() : nullptr;
    if (!target) throw std::out_of_range("the fly-icon target is gone");
    return *target;
}

Engine::Vec2 UiFlyIconsAnimatorBase::PosOnMainCanvas(const Engine::RectTransform& rt) const {
    return _displayHandler ? _displayHandler->GetRtPosOnMainCanvas(rt, {0.5f, 0.5f}, {0.5f, 0.5f})
                           : rt.ScreenPosition();
}

Engine::ObjectHandle UiFlyIconsAnimatorBase::GetFreeIcon(int iconId) {
    std::vector<Engine::ObjectHandle>& free = _iconIdToFreeIcons[iconId];
    if (free.empty()) free.push_back(GetScene().Instantiate(_iconIdToPref.at(iconId), _containerRt));
    const Engine::ObjectHandle h = free.back();
    free.pop_back();
    // Stays hidden until its own flight starts, so staggered icons do not show while they wait.
    GetScene().Get(h)->SetActive(false);
    return h;
}

Engine::Tween UiFlyIconsAnimatorBase::BuildTween(Engine::RectTransform& iconRt, int iconIdx, int,
                                                 Engine::Vec2 sourcePos, Engine::Vec2 targetPos) {
    iconRt.SetAnchoredPosition(sourcePos);
    return Engine::UiTweens::AnchoredPosition(iconRt, targetPos, 0.3f)
        .SetEase(Engine::EEase::InOutQuad)
        .SetDelay(static_cast<float>(iconIdx) * 0.1f);
}

void UiFlyIconsAnimatorBase::LaunchBurst(int iconId, const Engine::RectTransform* sourceRt,
                                         std::optional<Engine::Vec2> sourceWorldPos, int targetId,
                                         float delay, int iconsCount, float value) {
    // No value (zero, negative or not a number) launches no icon.
    if (!(value > 0) || iconsCount <= 0) return;
    int count = iconsCount;
    // Fewer units than icons: a value of 2.5 over 5 icons launches ceil(2.5) = 3, each worth about
    // 0.83, which the target's step rounds to 1.
    if (value < static_cast<float>(count)) count = static_cast<int>(std::ceil(value));
    const float valuePerIcon = value / static_cast<float>(count);
    // A world position wins over the rectangle, and without a display handler it is used
    // unconverted. With neither given, the source stays default-constructed.
    Engine::Vec2 source;
    if (sourceWorldPos)
        source =
            _displayHandler ? _displayHandler->WorldPosToCanvasPos({*sourceWorldPos, 0}) : *sourceWorldPos;
    else if (sourceRt)
        source = PosOnMainCanvas(*sourceRt);
    // Resolved before the loop, so a missing target throws before any icon is taken or counted.
    UiFlyIconTargetBase& target = TargetOf(targetId);
    const Engine::Vec2 targetPos = PosOnMainCanvas(target.Rt());
    const Engine::ObjectHandle targetObject = target.Handle();
    Engine::Scene& scene = GetScene();
    for (int i = 0; i < count; ++i) {
        // Taken before the target counts it, so a missing template throws without leaving a
        // departure that has no arrival.
        const Engine::ObjectHandle icon = GetFreeIcon(iconId);
        target.OnFlyIconStart();
        Engine::Tween t =
            BuildTween(*scene.Get(icon)->GetComponent<Engine::RectTransform>(), i, count, source, targetPos);
        // Added to the delay BuildTween set, which keeps the stagger: with a delay of 0.5 the
        // third icon waits 0.2 + 0.5 = 0.7.
        t.SetDelay(t.Delay() + delay);
        // The flights are killed with the animator, so their steps never outlive it.
        t.OnStart([this, i, icon, iconId, source, targetPos, value] {
            if (i == 0) OnBurstLaunchStarted(iconId, source, targetPos, value);
            if (auto* o = GetScene().Get(icon)) o->SetActive(true);
        });
        t.OnComplete([this, t, icon, iconId, targetObject, valuePerIcon] {
            // A target destroyed in mid-flight loses its share, but the icon still goes back to
            // the pool.
            const Engine::SceneObject* to = GetScene().Get(targetObject);
            if (auto* target = to ? to->GetComponent<UiFlyIconTargetBase>() : nullptr)
                target->OnFlyIconEnd(valuePerIcon);
            if (auto* o = GetScene().Get(icon)) {
                o->SetActive(false);
                _iconIdToFreeIcons[iconId].push_back(icon);
            }
            // Removed last: IsAnyFlying still holds during OnFlyIconEnd, so changing targets or
            // templates from that hook throws.
            _alive.erase(std::remove(_alive.begin(), _alive.end(), t), _alive.end());
        });
        _alive.push_back(t);
    }
}

void UiFlyIconsAnimatorBase::StopAll() {
    // Iterates over a copy, because each completion erases its own tween from _alive.
    const std::vector<Engine::Tween> alive = _alive;
    for (auto it = alive.rbegin(); it != alive.rend(); ++it) {
        Engine::Tween t = *it;
        t.Kill(true);
    }
    _alive.clear();
}

void UiFlyIconsAnimatorBase::Remap(const Engine::ObjectRemap& remap) {
    _containerRt = remap(_containerRt);
}

void UiFlyIconsAnimatorBase::OnDestroy() {
    for (Engine::Tween& t : _alive)
        t.Kill();
    _alive.clear();
}

} // namespace KestroUiKit::FlyIcons
