#pragma once
#include <functional>
#include <utility>

namespace Engine {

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

} // namespace Engine
