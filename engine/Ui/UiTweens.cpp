/*
 * Builds tweens for UI properties from a getter and setter pair each. Make wraps the pair so that
 * the component is looked up on each call, and creates the tween in the component's own scene.
 */
#include "engine/Ui/UiTweens.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Slider.h"

namespace Engine {
namespace {

// Reaches the component through its object's handle each time, so a tween never touches
// a freed component.
template <class C, class T, class Get, class Set>
Tween Make(C& component, T end, float duration, Get get, Set set) {
    // The closures keep this raw pointer, so they must not run once the scene is gone.
    Scene* scene = &component.GetScene();
    const ObjectHandle h = component.Handle();
    const auto find = [scene, h]() -> C* {
        const SceneObject* o = scene->Get(h);
        return o ? o->GetComponent<C>() : nullptr;
    };
    Tween t = scene->Tweens().template To<T>(
        [find, get]() {
            const C* c = find();
            // With the component gone, reads give a default value and writes do nothing.
            return c ? get(*c) : T{};
        },
        [find, set](T v) {
            if (C* c = find()) set(*c, v);
        },
        end, duration);
    t.SetLink(*scene, h);
    return t;
}

} // namespace

Tween UiTweens::AnchoredPosition(RectTransform& rt, Vec2 end, float duration) {
    // The end value is an offset from the anchor point, not a screen position.
    return Make(
        rt, end, duration, [](const RectTransform& r) { return r.AnchoredPosition(); },
        [](RectTransform& r, Vec2 v) { r.SetAnchoredPosition(v); });
}

Tween UiTweens::AnchoredPositionY(RectTransform& rt, float endY, float duration) {
    return Make(
        rt, endY, duration, [](const RectTransform& r) { return r.AnchoredPosition().y; },
        [](RectTransform& r, float y) {
            // Reads x back at each step, so other code can move x meanwhile.
            r.SetAnchoredPosition({r.AnchoredPosition().x, y});
        });
}

Tween UiTweens::SizeDelta(RectTransform& rt, Vec2 end, float duration) {
    // Drives the delta, which equals the size only where the anchors coincide.
    return Make(
        rt, end, duration, [](const RectTransform& r) { return r.SizeDelta(); },
        [](RectTransform& r, Vec2 v) { r.SetSizeDelta(v); });
}

Tween UiTweens::Fade(Graphic& graphic, float endAlpha, float duration) {
    return Make(
        graphic, endAlpha, duration, [](const Graphic& g) { return g.Alpha(); },
        [](Graphic& g, float a) { g.SetAlpha(a); });
}

Tween UiTweens::Value(Slider& slider, float end, float duration) {
    // Goes through SetValue, so steps are clamped to the range, move the fill and call the
    // listeners when the value changes.
    return Make(
        slider, end, duration, [](const Slider& s) { return s.Value(); },
        [](Slider& s, float v) { s.SetValue(v); });
}

} // namespace Engine
