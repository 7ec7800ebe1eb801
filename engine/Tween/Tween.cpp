/*
 * Reads and changes a tween through a handle made of runner, index and generation. Each method
 * asks the runner for the data first; when the lookup fails, getters return false or 0 and the
 * other calls do nothing. Setters only store values in TweenData, while Restart, Kill and Complete
 * hand the work to the runner under a Busy guard.
 */
#include "engine/Tween/Tween.h"

#include "engine/Tween/TweenRunner.h"

namespace Engine {

// `d` names the variable the macro declares, so it cannot be parenthesised.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define QUIB_TWEEN_DATA(d)                                                                                   \
    TweenData* d = _runner ? _runner->Find(*this) : nullptr;                                                 \
    if (!d) return *this
// NOLINTEND(bugprone-macro-parentheses)

bool Tween::IsActive() const {
    return _runner && _runner->Find(*this);
}

bool Tween::IsPlaying() const {
    const TweenData* d = _runner ? _runner->Find(*this) : nullptr;
    return d && !d->paused && !d->complete;
}

bool Tween::IsComplete() const {
    const TweenData* d = _runner ? _runner->Find(*this) : nullptr;
    // Reads false again once the tween is killed, since its data is then no longer found.
    return d && d->complete;
}

float Tween::Delay() const {
    const TweenData* d = _runner ? _runner->Find(*this) : nullptr;
    return d ? d->delay : 0;
}

float Tween::Duration(bool includeLoops) const {
    const TweenData* d = _runner ? _runner->Find(*this) : nullptr;
    if (!d) return 0;
    if (!includeLoops || d->loops < 0) return d->duration;
    // Three loops of 0.5 s give 1.5 s; the delay is not added.
    return d->duration * static_cast<float>(d->loops < 1 ? 1 : d->loops);
}

Tween& Tween::SetEase(EEase ease, float overshoot) {
    // The macro declares d and returns early when the lookup fails, so the lines after it can use
    // d unchecked; the other setters rely on this too.
    QUIB_TWEEN_DATA(d);
    d->ease = ease;
    d->overshoot = overshoot;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    QUIB_TWEEN_DATA(d);
    d->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int loops) {
    QUIB_TWEEN_DATA(d);
    // -5 is stored as -1 and 0 as 1, so this setter never stores a count of 0.
    d->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    QUIB_TWEEN_DATA(d);
    d->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetLink(const Scene& scene, ObjectHandle object) {
    QUIB_TWEEN_DATA(d);
    d->linkScene = &scene;
    d->link = object;
    return *this;
}

Tween& Tween::DestroyAtEnd(Scene& scene, ObjectHandle object) {
    QUIB_TWEEN_DATA(d);
    d->endScene = &scene;
    d->endObject = object;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> cb) {
    QUIB_TWEEN_DATA(d);
    // Callbacks() allocates the block on first use; setting the same callback again replaces the
    // old one.
    d->Callbacks().onStart = std::move(cb);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> cb) {
    QUIB_TWEEN_DATA(d);
    d->Callbacks().onComplete = std::move(cb);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> cb) {
    QUIB_TWEEN_DATA(d);
    d->Callbacks().onKill = std::move(cb);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> cb) {
    QUIB_TWEEN_DATA(d);
    d->Callbacks().onStepComplete = std::move(cb);
    return *this;
}

#undef QUIB_TWEEN_DATA

void Tween::Pause() {
    if (TweenData* d = _runner ? _runner->Find(*this) : nullptr) d->paused = true;
}

void Tween::Play() {
    // Clears the pause only, so a tween that has completed still reads as not playing.
    if (TweenData* d = _runner ? _runner->Find(*this) : nullptr) d->paused = false;
}

void Tween::Restart() {
    TweenData* d = _runner ? _runner->Find(*this) : nullptr;
    if (!d) return;
    TweenRunner::Busy busy(*_runner);
    _runner->RestartData(*d);
}

void Tween::Kill(bool complete) {
    TweenData* d = _runner ? _runner->Find(*this) : nullptr;
    // A nested tween is driven by its sequence, so its own handle cannot kill it.
    if (!d || d->nested) return;
    TweenRunner::Busy busy(*_runner);
    // Has to come before KillData, which ends the tween whose final values and callbacks are still
    // due.
    if (complete) _runner->CompleteData(*d, true);
    _runner->KillData(*d, true);
}

void Tween::Complete(bool withCallbacks) {
    TweenData* d = _runner ? _runner->Find(*this) : nullptr;
    if (!d) return;
    TweenRunner::Busy busy(*_runner);
    _runner->CompleteData(*d, withCallbacks);
}

} // namespace Engine
