/*
 * Moves tweens through time in reusable slots: Step turns the frame's delta into a position,
 * Render splits that into a loop and a local time, and RenderLocal applies the eased value or
 * walks a sequence's members. Step skips nested members, since their sequence drives them. A
 * handle pairs a slot index with a generation, and Find rejects it once the slot is recycled.
 * Killing only marks a state; Collect recycles it when the last Busy guard goes, so references
 * stay valid while callbacks run.
 */
#include "engine/Tween/TweenRunner.h"

#include "engine/Scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr float Infinite = std::numeric_limits<float>::infinity();

// Callbacks are copied before the call: a callback may replace itself.
void Call(const std::function<void()>& cb) {
    if (!cb) return;
    const std::function<void()> copy = cb;
    copy();
}

void Call(const std::unique_ptr<TweenCallbacks>& callbacks, std::function<void()> TweenCallbacks::*which) {
    if (callbacks) Call((*callbacks).*which);
}

void DestroyAtEnd(const TweenData& d) {
    if (d.endScene) d.endScene->Destroy(d.endObject);
}

} // namespace

bool TweenTargetLives(const Scene& scene, ObjectHandle object) {
    return scene.Exists(object);
}

TweenRunner::TweenRunner() = default;
TweenRunner::~TweenRunner() = default;

TweenRunner::Busy::~Busy() {
    // Guards nest when a callback calls back into the runner; only the outermost one collects, so
    // no state is recycled under a caller further up.
    if (--runner._busy == 0) runner.Collect();
}

std::uint32_t TweenRunner::NewSlot() {
    std::uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_slots.size());
        // Growth moves the Slot entries but not the states behind their pointers, so a Data& held
        // by Step survives a callback that makes a tween.
        _slots.emplace_back();
        // A new high of tweens: the lists that take one entry per slot get room for all of them.
        ReserveSlots(0);
    }
    if (_spareData.empty()) {
        _slots[index].data = std::make_unique<Data>();
    } else {
        // A fresh state that keeps the room of the freed one's timeline.
        std::unique_ptr<Data>& spare = _spareData.back();
        auto items = std::move(spare->items);
        auto callbacks = std::move(spare->callbacks);
        items.clear();
        *spare = Data{};
        spare->items = std::move(items);
        spare->callbacks = std::move(callbacks);
        _slots[index].data = std::move(spare);
        _spareData.pop_back();
    }
    // Step passes over a tween made in one of its own callbacks until that step has ended.
    _slots[index].data->fresh = _stepping;
    _order.push_back(index);
    return index;
}

// Prepares for `count` tweens beyond the live ones. With 10 slots, 4 of them free, a count of 8
// gives a total of 14, and spare states are added until there are 8.
void TweenRunner::ReserveSlots(std::size_t count) {
    const std::size_t live = _slots.size() - _free.size();
    const std::size_t total = live + count;
    _slots.reserve(total);
    const std::size_t room = _slots.capacity();
    _free.reserve(room);
    _order.reserve(room);
    _spareData.reserve(room);
    while (live + _spareData.size() < total)
        _spareData.push_back(std::make_unique<Data>());
}

Tween TweenRunner::Make(std::unique_ptr<ITweenDriver> driver, float duration) {
    const std::uint32_t index = NewSlot();
    Data& d = *_slots[index].data;
    d.driver = std::move(driver);
    // A negative duration becomes 0; such a tween goes straight to its end value when rendered.
    d.duration = std::max(0.0f, duration);
    return Tween(this, index, _slots[index].generation);
}

Sequence TweenRunner::NewSequence() {
    const std::uint32_t index = NewSlot();
    Data& d = *_slots[index].data;
    d.isSequence = true;
    d.ease = EEase::Linear;
    return Sequence(this, index, _slots[index].generation);
}

TweenData* TweenRunner::Find(std::uint32_t index, std::uint32_t generation) const {
    // Collect raises the generation on recycling, so a handle to an earlier tween in this slot
    // finds nothing.
    if (index >= _slots.size() || _slots[index].generation != generation) return nullptr;
    Data* d = _slots[index].data.get();
    return d && !d->killed ? d : nullptr;
}

int TweenRunner::ActiveCount() const {
    int n = 0;
    for (std::uint32_t i : _order)
        if (_slots[i].data && !_slots[i].data->killed) ++n;
    return n;
}

float TweenRunner::Span(const Data& d) const {
    // An endless member counts as one loop, which keeps its sequence's length finite. A delay of
    // 0.5 and 3 loops of 2 span 6.5.
    const int loops = d.loops < 0 ? 1 : std::max(1, d.loops);
    return d.delay + d.duration * static_cast<float>(loops);
}

float TweenRunner::FullDuration(const Data& d) const {
    if (d.loops < 0) return Infinite;
    return d.duration * static_cast<float>(std::max(1, d.loops));
}

void TweenRunner::StartIfNeeded(Data& d, bool callbacks) {
    if (d.started) return;
    // RestartData leaves this set, so the start value is captured once and onStart is not repeated
    // after a restart.
    d.started = true;
    if (d.driver) d.driver->CaptureStart();
    if (callbacks) Call(d.callbacks, &TweenCallbacks::onStart);
}

void TweenRunner::Step(float dt) {
    Busy busy(*this);
    _stepping = true;
    // Callbacks may append to _order, but Collect cannot shrink it while `busy` is held, so the
    // indexes below this count stay valid.
    const std::size_t count = _order.size();
    for (std::size_t i = 0; i < count; ++i) {
        Data* d = _slots[_order[i]].data.get();
        if (!d || d->killed || d->nested || d->fresh) continue;
        // Tested before the pause, so a paused tween also dies with its linked object.
        if (d->linkScene && !d->linkScene->Exists(d->link)) {
            KillData(*d, true);
            continue;
        }
        if (d->paused || d->complete) continue;
        float t = dt;
        if (!d->delayDone) {
            d->delayElapsed += t;
            if (d->delayElapsed < d->delay) continue;
            // Time beyond the delay is played at once: a delay of 0.5 with 0.4 elapsed and a dt of
            // 0.2 leaves 0.1.
            t = d->delayElapsed - d->delay;
            d->delayDone = true;
        }
        StartIfNeeded(*d, true);
        if (d->killed) continue;
        const float full = FullDuration(*d);
        d->position = std::min(full, d->position + t);
        Render(*d, d->position, true);
        if (!d->killed && !d->complete && d->position >= full) Finish(*d, true);
        // An endless tween counts from its current loop, so its clock never loses precision.
        if (d->loops < 0 && d->duration > 0 && d->loop > 0) {
            // With a duration of 2, a position of 5 in loop 2 becomes a position of 1 in loop 0.
            d->position -= d->duration * static_cast<float>(d->loop);
            d->loop = 0;
        }
    }
    _stepping = false;
    for (std::uint32_t i : _order)
        if (_slots[i].data) _slots[i].data->fresh = false;
}

void TweenRunner::Render(Data& d, float position, bool callbacks) {
    const float span = d.duration;
    if (span <= 0) {
        RenderLocal(d, 0, callbacks);
        return;
    }
    int target;
    float local;
    // A nested endless tween plays once, to match the length Span gave it.
    const int loops = d.nested && d.loops < 0 ? 1 : d.loops;
    // The end is a case of its own: 3 loops of 2 at position 6 must show loop 2 at local time 2,
    // where the division would give loop 3 at 0. Position 5 gives loop 2 at 1.
    if (loops >= 0 && position >= span * static_cast<float>(std::max(1, loops))) {
        target = std::max(1, loops) - 1;
        local = span;
    } else {
        target = static_cast<int>(std::floor(position / span));
        local = std::clamp(position - static_cast<float>(target) * span, 0.0f, span);
    }
    // A large delta may pass several loops; each is played to its end so that no onStepComplete or
    // sequence callback is skipped.
    while (d.loop < target) {
        RenderLocal(d, span, callbacks);
        if (d.killed) return;
        ++d.loop;
        if (callbacks) Call(d.callbacks, &TweenCallbacks::onStepComplete);
        if (d.killed) return;
        Rewind(d);
    }
    RenderLocal(d, local, callbacks);
}

void TweenRunner::RenderLocal(Data& d, float local, bool callbacks) {
    if (!d.isSequence) {
        const float p = d.duration > 0 ? std::clamp(local / d.duration, 0.0f, 1.0f) : 1.0f;
        if (d.driver) d.driver->Apply(Ease::Evaluate(d.ease, p, d.overshoot));
        return;
    }
    for (std::size_t i = 0; i < d.items.size(); ++i) {
        const float at = d.items[i].at;
        if (d.items[i].callback) {
            // The window excludes lastLocal and includes local, so a callback fires once per pass.
            // Rewind sets lastLocal to -1 so that one placed at 0 fires again.
            if (callbacks && at > d.lastLocal && at <= local) {
                Call(d.items[i].callback);
                if (d.killed) return;
            }
            continue;
        }
        Data* c = Find(d.items[i].index, d.items[i].generation);
        if (!c || local < at) continue;
        const float span = Span(*c);
        // Once the sequence has passed a finished member, it is no longer rendered and cannot
        // overwrite a later member that moves the same value.
        if (c->complete && d.lastLocal >= at + span) continue;
        // Time inside the member after its own delay: placed at 1 with a delay of 0.5 and a
        // duration of 2, it is at 1.5 when the sequence is at 3.
        const float inner = std::min(local - at, span) - c->delay;
        if (inner < 0) continue;
        StartIfNeeded(*c, callbacks);
        Render(*c, inner, callbacks);
        if (d.killed) return;
        if (inner >= span - c->delay && !c->complete) {
            c->complete = true;
            if (callbacks) {
                Call(c->callbacks, &TweenCallbacks::onComplete);
                DestroyAtEnd(*c);
            }
            if (d.killed) return;
        }
    }
    d.lastLocal = local;
}

void TweenRunner::Rewind(Data& d) {
    d.lastLocal = -1;
    if (!d.isSequence) return;
    // Back to front, so the earliest member leaves the value it started from.
    for (std::size_t i = d.items.size(); i-- > 0;) {
        if (d.items[i].callback) continue;
        Data* c = Find(d.items[i].index, d.items[i].generation);
        // A member that has not started has no captured start value to go back to.
        if (!c || !c->started) continue;
        c->loop = 0;
        c->complete = false;
        if (c->isSequence)
            Rewind(*c);
        else
            RenderLocal(*c, 0, false);
    }
}

void TweenRunner::Finish(Data& d, bool callbacks) {
    d.complete = true;
    if (callbacks) {
        Call(d.callbacks, &TweenCallbacks::onComplete);
        DestroyAtEnd(d);
    }
    // onComplete may already have killed the tween.
    if (!d.killed && d.autoKill) KillData(d, true);
}

void TweenRunner::KillData(Data& d, bool callbacks) {
    if (d.killed) return;
    // Marked before onKill runs, so a kill from inside that callback returns at once.
    d.killed = true;
    // Members go with their sequence, without their own onKill.
    for (const TweenItem& it : d.items)
        if (!it.callback)
            if (Data* c = Find(it.index, it.generation)) KillData(*c, false);
    if (callbacks) {
        Call(d.callbacks, &TweenCallbacks::onKill);
        DestroyAtEnd(d);
    }
}

void TweenRunner::CompleteData(Data& d, bool callbacks) {
    if (d.killed || d.complete || d.nested) return;
    d.delayDone = true;
    StartIfNeeded(d, callbacks);
    if (d.killed) return;
    // An endless tween has no last loop, so it ends at the end of the current one.
    if (d.loops < 0) {
        RenderLocal(d, d.duration, callbacks);
    } else {
        d.position = FullDuration(d);
        Render(d, d.position, callbacks);
    }
    if (!d.killed) Finish(d, callbacks);
}

void TweenRunner::RestartData(Data& d) {
    if (d.killed || d.nested) return;
    // Puts the start value back before the clock is reset; the delay then counts again from 0.
    if (d.started) {
        if (d.isSequence)
            Rewind(d);
        else
            RenderLocal(d, 0, false);
    }
    d.position = 0;
    d.loop = 0;
    d.complete = false;
    d.delayDone = false;
    d.delayElapsed = 0;
    d.paused = false;
}

void TweenRunner::AddItem(Data& seq, float at, const Tween& child, bool join) {
    if (child._runner != this) return;
    Data* c = Find(child);
    // A member must be unstarted and belong to no other sequence, because from here on only its
    // parent's clock drives it.
    if (!c || c == &seq || c->nested || c->started) return;
    c->nested = true;
    const float span = Span(*c);
    // A joined child starts with the last one added: after a child of span 2 at 0, joining one of
    // span 3 puts it at 0 and makes the sequence 3 long.
    if (join) at = seq.lastAppendAt;
    seq.items.push_back({at, child._index, child._generation, {}});
    seq.duration = std::max(seq.duration, at + span);
    seq.lastAppendAt = at;
}

void TweenRunner::Collect() {
    bool any = false;
    for (std::uint32_t i : _order)
        any = any || (_slots[i].data && _slots[i].data->killed);
    if (!any) return;
    // Erasing this way keeps the remaining tweens in creation order, which is the order Step runs
    // them in.
    std::erase_if(_order, [this](std::uint32_t i) {
        Slot& s = _slots[i];
        if (!s.data || !s.data->killed) return false;
        // What the state held goes now, in the order its destruction would release it.
        Data& d = *s.data;
        if (TweenCallbacks* c = d.callbacks.get())
            c->onStepComplete = c->onKill = c->onComplete = c->onStart = nullptr;
        for (TweenItem& item : d.items)
            item.callback = nullptr;
        _drivers.Recycle(std::move(d.driver));
        _spareData.push_back(std::move(s.data));
        // A counter that wraps skips 0, so no slot ever carries generation 0.
        if (++s.generation == 0) s.generation = 1;
        _free.push_back(i);
        return true;
    });
}

} // namespace Engine
