/*
 * Builds a sequence's timeline inside the runner's TweenData. Each call finds that data again
 * through the handle, does nothing when it is gone, and returns the same handle for chaining. The
 * stored duration is the current end of the timeline, so appended entries start there.
 */
#include "engine/Tween/Sequence.h"

#include "engine/Tween/TweenRunner.h"

#include <algorithm>

namespace Engine {

Sequence& Sequence::Append(Tween t) {
    if (TweenData* d = _runner ? _runner->Find(*this) : nullptr) _runner->AddItem(*d, d->duration, t, false);
    return *this;
}

Sequence& Sequence::Join(Tween t) {
    if (TweenData* d = _runner ? _runner->Find(*this) : nullptr) _runner->AddItem(*d, 0, t, true);
    return *this;
}

Sequence& Sequence::Insert(float at, Tween t) {
    if (TweenData* d = _runner ? _runner->Find(*this) : nullptr)
        _runner->AddItem(*d, std::max(0.0f, at), t, false);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenData* d = _runner ? _runner->Find(*this) : nullptr) {
        // Appending 0.5 s to a 2 s timeline leaves lastAppendAt at 2 and duration at 2.5.
        d->lastAppendAt = d->duration;
        d->duration += std::max(0.0f, seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> cb) {
    if (TweenData* d = _runner ? _runner->Find(*this) : nullptr)
        return InsertCallback(d->duration, std::move(cb));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> cb) {
    TweenData* d = _runner ? _runner->Find(*this) : nullptr;
    if (!d || !cb) return *this;
    at = std::max(0.0f, at);
    d->items.push_back({at, 0, 0, std::move(cb)});
    // A callback beyond the end stretches the timeline: one at 3 s on a 2 s timeline makes it 3 s
    // long.
    d->duration = std::max(d->duration, at);
    return *this;
}

} // namespace Engine
