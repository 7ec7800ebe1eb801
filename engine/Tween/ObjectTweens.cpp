/*
 * Builds tweens that animate an object's transform through its handle. Each public method passes
 * Make a getter and setter pair, and Make creates the tween on the scene's own runner and links it
 * to the object. The closures look the object up on every call instead of keeping a pointer to it.
 */
#include "engine/Tween/ObjectTweens.h"

#include "engine/Scene/Scene.h"

namespace Engine {
namespace {

template <class T, class Get, class Set>
Tween Make(Scene& scene, ObjectHandle h, T end, float duration, Get get, Set set) {
    // The closures copy this pointer, so the scene must stay at its address for as long as they
    // may run.
    Scene* s = &scene;
    Tween t = scene.Tweens().To<T>(
        [s, h, get]() {
            const SceneObject* o = s->Get(h);
            return o ? get(*o) : T{};
        },
        [s, h, set](T v) {
            if (SceneObject* o = s->Get(h)) set(*o, v);
        },
        end, duration);
    t.SetLink(scene, h);
    return t;
}

} // namespace

Tween ObjectTweens::Move(Scene& scene, ObjectHandle h, Vec3 end, float duration) {
    return Make<Vec3>(
        scene, h, end, duration, [](const SceneObject& o) { return o.Position(); },
        [](SceneObject& o, Vec3 v) { o.SetPosition(v); });
}

Tween ObjectTweens::MoveLocal(Scene& scene, ObjectHandle h, Vec3 end, float duration) {
    return Make<Vec3>(
        scene, h, end, duration, [](const SceneObject& o) { return o.LocalPosition(); },
        [](SceneObject& o, Vec3 v) { o.SetLocalPosition(v); });
}

Tween ObjectTweens::Scale(Scene& scene, ObjectHandle h, Vec3 end, float duration) {
    return Make<Vec3>(
        scene, h, end, duration, [](const SceneObject& o) { return o.LocalScale(); },
        [](SceneObject& o, Vec3 v) { o.SetLocalScale(v); });
}

Tween ObjectTweens::Rotate(Scene& scene, ObjectHandle h, float end, float duration) {
    // The angle is passed on as a plain number, with no wrap at 360 here.
    return Make<float>(
        scene, h, end, duration, [](const SceneObject& o) { return o.LocalRotation(); },
        [](SceneObject& o, float v) { o.SetLocalRotation(v); });
}

} // namespace Engine
