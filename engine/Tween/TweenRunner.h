#pragma once
#include "engine/Scene/ObjectHandle.h"
#include "engine/Scene/Recycler.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/Tween.h"
#include "engine/Tween/TweenData.h"
#include "engine/Tween/TweenDriver.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Scene;

// Owns every tween and steps them once per frame in scaled time, in creation order. A
// tween starts on its first step after its delay (that is when it reads its start value),
// completes at its end (OnComplete, then, unless kept, it is killed with OnKill).
class TweenRunner {
public:
    TweenRunner();
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // Tweens a value from what `get` gives at the start to `end` (ease OutQuad by default).
    template <class T> Tween To(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
        return Make(_drivers.Make<ValueDriver<T>>(std::move(get), std::move(set), end), duration);
    }
    // The same for a value of a component, through its getter and setter, while its object lives.
    template <class C, class T>
    Tween To(C& component, T (C::*get)() const, void (C::*set)(T), T end, float duration) {
        return Make(_drivers.Make<MemberDriver<C, T>>(component.GetScene(), component.Handle(), component,
                                                      get, set, end),
                    duration);
    }
    Sequence NewSequence();

    // Advances every playing tween by `dt` seconds (the frame's scaled delta).
    void Step(float dt);
    // Tweens that still exist (sequence members included).
    int ActiveCount() const;

private:
    friend class Tween;
    friend class Sequence;
    using Data = TweenData;
    // Keeps freed slots alive while any call into the runner is still running.
    struct Busy {
        explicit Busy(TweenRunner& r) : runner(r) { ++runner._busy; }
        ~Busy();
        TweenRunner& runner;
    };

    Tween Make(std::unique_ptr<ITweenDriver> driver, float duration);
    std::uint32_t NewSlot();
    Data* Find(std::uint32_t index, std::uint32_t generation) const;
    Data* Find(const Tween& t) const { return Find(t._index, t._generation); }
    float FullDuration(const Data& d) const;
    void StartIfNeeded(Data& d, bool callbacks);
    void Render(Data& d, float position, bool callbacks);
    void RenderLocal(Data& d, float local, bool callbacks);
    void Rewind(Data& d);
    void Finish(Data& d, bool callbacks);
    void KillData(Data& d, bool callbacks);
    void CompleteData(Data& d, bool callbacks);
    void RestartData(Data& d);
    void AddItem(Data& seq, float at, const Tween& child, bool join);
    float Span(const Data& d) const;
    void Collect();

    struct Slot {
        std::uint32_t generation = 1;
        std::unique_ptr<Data> data;
    };
    std::vector<Slot> _slots;
    // Freed states and drivers, built on again by the next tweens: a warm runner asks the heap for nothing.
    std::vector<std::unique_ptr<Data>> _spareData;
    Recycler<ITweenDriver> _drivers;
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _order;
    int _busy = 0;
    bool _stepping = false;
};

} // namespace Engine
