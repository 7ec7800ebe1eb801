#pragma once
#include "engine/Scene/ObjectHandle.h"

#include <functional>
#include <utility>

namespace Engine {

class Scene;
// Whether the object lives (Scene::Exists, which this header cannot reach).
bool TweenTargetLives(const Scene& scene, ObjectHandle object);

// What a tween animates: it reads the start value when the tween starts and applies the
// eased progress afterwards.
class ITweenDriver {
public:
    virtual ~ITweenDriver() = default;
    virtual void CaptureStart() = 0;
    virtual void Apply(float easedProgress) = 0;
};

// Animates any value with a + (b - a) * t through a getter and a setter.
template <class T> class ValueDriver final : public ITweenDriver {
public:
    ValueDriver(std::function<T()> get, std::function<void(T)> set, T end)
        : _get(std::move(get)), _set(std::move(set)), _start(end), _end(end) {}
    void CaptureStart() override { _start = _get(); }
    void Apply(float t) override { _set(_start + (_end - _start) * t); }

private:
    std::function<T()> _get;
    std::function<void(T)> _set;
    T _start;
    T _end;
};

// Animates a component's value through its own getter and setter while the component's object lives
// (a gone object reads as T{} and takes nothing): no closure to call and no lookup of the object, so a
// crowd of fades stays cheap. A component stays on its object as long as the object lives.
template <class C, class T> class MemberDriver final : public ITweenDriver {
public:
    using Getter = T (C::*)() const;
    using Setter = void (C::*)(T);
    MemberDriver(const Scene& scene, ObjectHandle object, C& component, Getter get, Setter set, T end)
        : _scene(&scene), _object(object), _component(&component), _get(get), _set(set), _start(end),
          _end(end) {}
    void CaptureStart() override {
        _start = TweenTargetLives(*_scene, _object) ? (_component->*_get)() : T{};
    }
    void Apply(float t) override {
        if (TweenTargetLives(*_scene, _object)) (_component->*_set)(_start + (_end - _start) * t);
    }

private:
    const Scene* _scene;
    ObjectHandle _object;
    C* _component;
    Getter _get;
    Setter _set;
    T _start;
    T _end;
};

} // namespace Engine
