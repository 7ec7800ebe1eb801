#pragma once
#include "engine/Tween/Tween.h"

namespace Engine {

// A timeline of tweens, waits and callbacks. A tween put into a sequence is driven by it
// alone and dies with it; one that has already started, or sits in another sequence, is
// not taken. Sequences run linearly (their members have their own eases).
class Sequence : public Tween {
public:
    Sequence() = default;

    // At the end of the timeline.
    Sequence& Append(Tween t);
    // Alongside the last appended item.
    Sequence& Join(Tween t);
    Sequence& Insert(float at, Tween t);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> cb);
    Sequence& InsertCallback(float at, std::function<void()> cb);

private:
    friend class TweenRunner;
    using Tween::Tween;
};

} // namespace Engine
