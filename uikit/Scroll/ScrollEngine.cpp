/*
 * Runs one state machine per axis. StartDrag puts the axes in Drag, UpdateAndGetContentPos
 * advances them by a frame through Step, and a release picks the motion that carries the content
 * on until it is Idle again. The caller owns the content position and passes it in each frame; the
 * engine keeps the states, motions, bounds and drag origin. UpdateBounds has to run before
 * positions are clamped, and again when the bounds change.
 */
#include "uikit/Scroll/ScrollEngine.h"

#include "engine/Time.h"
#include "uikit/Scroll/EaseHelper.h"
#include "uikit/Scroll/ScrollHelper.h"

#include <algorithm>
#include <cmath>

namespace KestroUiKit::Scroll {

ScrollEngine::Inertia::Result ScrollEngine::Inertia::Move(float pos, float now) const {
    const float progress = Duration > 0 ? std::clamp((now - StartTime) / Duration, 0.0f, 1.0f) : 1.0f;
    const float value = Type == EType::InOutSin ? EaseHelper::InOutSin(progress, StartPos, EndPos)
                                                : EaseHelper::OutExpo(progress, StartPos, EndPos);
    // DeltaPos is the step this frame makes from where the content is; Step uses it as the speed
    // at which a throw hits an edge.
    return {value, value - pos, progress};
}

float ScrollEngine::MinMax::Clamp(float v) const {
    return ScrollHelper::ClampInto(v, Min, Max);
}

float ScrollEngine::MinMax::SnappedClamp(float v, float step) const {
    if (step <= 0) return v;
    // nearbyint rounds halves to even under the default rounding mode.
    const float k = std::nearbyint((v - Min) / step);
    // The clamp matters when the range is not a whole number of steps: with Min 0, Max 270 and
    // step 100, 260 rounds to 300 and comes back to 270.
    return Clamp(k * step + Min);
}

ScrollEngine::ScrollEngine(const Config& config) : _config(config) {}

bool ScrollEngine::Has(EScrollDirection axis) const {
    return ScrollHelper::Contains(static_cast<int>(_config.Direction), static_cast<int>(axis));
}

void ScrollEngine::UpdateBounds(Engine::Rect b) {
    // The far edge becomes the minimum, so the size stays positive: x 0 with width 300 turns into
    // x -300, the range [-300, 0].
    if (_config.IsPosNegative) b = {-(b.x + b.width), -(b.y + b.height), b.width, b.height};
    const float d = _config.SpringDeltaMax;
    _boundsPos = b;
    _boundsSpring = {b.x - d, b.y - d, b.width + 2 * d, b.height + 2 * d};
}

void ScrollEngine::SetToIdle() {
    _stateX = EState::Idle;
    _stateY = EState::Idle;
}

void ScrollEngine::StartDrag(Engine::Vec2 touchPos, Engine::Vec2 contentPos) {
    _touchStartPos = touchPos;
    // Starting both from the same position means a release before any drag frame measures a step
    // of 0 if the content has not moved.
    _contentLastFramePos = _contentStartPos = contentPos;
    // Both states are set whatever the configured direction; an axis that does not scroll is not
    // stepped and keeps its state until SetToIdle.
    _stateX = EState::Drag;
    _stateY = EState::Drag;
}

Engine::Vec2 ScrollEngine::SetPos(Engine::Vec2 newPos) {
    SetToIdle();
    return ScrollHelper::Clamp(_boundsPos, newPos);
}

void ScrollEngine::StartManualScrollToPos(Engine::Vec2 contentPos, Engine::Vec2 targContentPos) {
    if (_config.IsPosNegative) targContentPos = -targContentPos;
    // Clamping comes after the negation because the bounds are already negated: in [-300, 0] an
    // offset of 400 becomes -400, then -300.
    const Engine::Vec2 target = ScrollHelper::Clamp(_boundsPos, targContentPos);
    const float now = Engine::Time::Now();
    if (Has(EScrollDirection::Horizontal)) {
        _stateX = EState::ManualTarget;
        _inertiaX = {Inertia::EType::OutExpo, now, 1, contentPos.x, target.x};
    }
    if (Has(EScrollDirection::Vertical)) {
        _stateY = EState::ManualTarget;
        _inertiaY = {Inertia::EType::OutExpo, now, 1, contentPos.y, target.y};
    }
}

ScrollEngine::Axis ScrollEngine::AxisOf(bool vertical, Engine::Vec2 touchPos) {
    const auto along = [vertical](Engine::Vec2 v) { return vertical ? v.y : v.x; };
    const auto range = [vertical](const Engine::Rect& r) {
        return vertical ? MinMax{r.y, r.y + r.height} : MinMax{r.x, r.x + r.width};
    };
    // State, Motion and ContentLastFrame refer to the engine's own fields, so Step changes the
    // engine although it is const and takes the Axis by value. The last field bypasses the lambda,
    // whose returned copy could not bind to a reference.
    return {vertical ? _stateY : _stateX,
            vertical ? _inertiaY : _inertiaX,
            range(_boundsPos),
            range(_boundsSpring),
            along(_config.SnapSize),
            along(_touchStartPos),
            along(touchPos),
            along(_contentStartPos),
            vertical ? _contentLastFramePos.y : _contentLastFramePos.x};
}

Engine::Vec2 ScrollEngine::UpdateAndGetContentPos(bool isTouching, Engine::Vec2 touchPos,
                                                  Engine::Vec2 contentPos) {
    Engine::Vec2 result = contentPos;
    if (Has(EScrollDirection::Horizontal)) result.x = Step(AxisOf(false, touchPos), isTouching, contentPos.x);
    if (Has(EScrollDirection::Vertical)) result.y = Step(AxisOf(true, touchPos), isTouching, contentPos.y);
    return result;
}

float ScrollEngine::Step(Axis a, bool isTouching, float x) const {
    const float now = Engine::Time::Now();
    switch (a.State) {
    case EState::Idle:
        return x;
    case EState::Drag:
        if (isTouching) {
            // Stored before the move, so on release the difference from x is the distance covered
            // in the last drag frame.
            a.ContentLastFrame = x;
            return MoveByDragging(a, x);
        }
        // Content released beyond an edge is not thrown; it eases straight back to that edge.
        if (a.Pos.IsOutside(x)) {
            a.State = EState::InertAfterDragInSpringArea;
            a.Motion = {Inertia::EType::OutExpo, now, _config.SpringAfterDragDuration, x, a.Pos.Clamp(x)};
        } else {
            a.State = EState::InertAfterDrag;
            a.Motion = BuildInertiaAfterDrag(a, x);
        }
        return x;
    default:
        break;
    }
    const Inertia::Result r = a.Motion.Move(x, now);
    const float y = r.NewPos;
    const float d = _config.SpringDeltaMax;
    // A throw that crosses an edge is cut short. With bounds [0, 1000], a step of 60 that lands on
    // 1040 gives a slowdown ending at 1060; a faster step counts for at most SpringDeltaMax.
    if (a.State == EState::InertAfterDrag && a.Pos.IsOutside(y)) {
        a.State = EState::InertSpringSlowdown;
        a.Motion = {Inertia::EType::OutExpo, now, _config.SpringSlowdownDuration, y,
                    a.Pos.Clamp(y) + ScrollHelper::ClampInto(r.DeltaPos, -d, d)};
        return y;
    }
    // This has to come before the general end check, which would leave the content Idle beyond the
    // edge. Starting from y rather than EndPos avoids a jump.
    if (a.State == EState::InertSpringSlowdown && r.Progress >= 1) {
        a.State = EState::InertSpringBack;
        a.Motion = {Inertia::EType::InOutSin, now, _config.SpringBackDuration, y, a.Pos.Clamp(y)};
        return y;
    }
    if (r.Progress >= 1) {
        a.State = EState::Idle;
        // OutExpo stops short of its end: the motion lands on it.
        return a.Motion.EndPos;
    }
    return y;
}

float ScrollEngine::MoveByDragging(const Axis& a, float x) const {
    const float delta =
        (_config.IsInversed ? a.TouchStart - a.Touch : a.Touch - a.TouchStart) * _config.DragSensitivity;
    // In relative mode the whole offset from the touch start is applied again each frame, so a
    // finger held still away from it keeps the content moving.
    const float v = a.Spring.Clamp(_config.IsRelative ? x - delta : a.ContentStart + delta);
    if (a.Pos.IsInside(v)) return v;
    const float d = _config.SpringDeltaMax;
    const float edge = v < a.Pos.Min ? a.Pos.Min : a.Pos.Max;
    // The spring clamp above holds this to about d at most. With d = 200, a pull of 50 shows as
    // 200 * (1 - 1 / 1.25) = 40.
    const float o = std::fabs(v - edge);
    // Never more than d / 2 beyond the edge, however far the finger goes.
    const float rubber = d > 0 ? d * (1 - 1 / (1 + o / d)) : 0;
    return v < a.Pos.Min ? edge - rubber : edge + rubber;
}

ScrollEngine::Inertia ScrollEngine::BuildInertiaAfterDrag(const Axis& a, float x) const {
    const float step = x - a.ContentLastFrame;
    const float dt = Engine::Time::Delta();
    const float duration = _config.InertiaAfterDragDuration;
    // Without a frame time or a duration there is no throw to measure: the content stays.
    const float distance = dt > 0 && duration > 0 ? EaseHelper::GetOutExpoDistance(duration, dt, step) *
                                                        _config.InertiaAfterDragDistanceK
                                                  : 0.0f;
    float end = x + distance;
    // An end beyond the bounds stays unsnapped so that the motion crosses the edge and Step can
    // brake it. Inside, with Min 0 and a snap of 100, a throw from 340 by 85 ends at 400 instead
    // of 425.
    if (a.Pos.IsInside(end)) end = a.Pos.SnappedClamp(end, a.Snap);
    return {Inertia::EType::OutExpo, Engine::Time::Now(), duration, x, end};
}

} // namespace KestroUiKit::Scroll
