#pragma once
#include "engine/Tasks/Task.h"
#include "engine/Tasks/Waiter.h"
#include "engine/Time.h"

#include <cstdint>
#include <functional>
#include <type_traits>

namespace Engine {

namespace Detail {

// Base of the awaitables the scheduler polls: every one suspends at least until the
// next frame's pump, so a loop of waits can never spin within a frame.
class ScheduledWait : public Waiter {
public:
    bool await_ready() const noexcept { return false; }
    template <TaskPromise P> void await_suspend(std::coroutine_handle<P> h) {
        _frame = Time::FrameCount();
        Start();
        Suspend(h, h.promise().State.get());
        Register();
    }
    void await_resume() { Resumed(); }

protected:
    virtual void Start() {}
    bool LaterFrame() const { return Time::FrameCount() > _frame; }

private:
    std::uint64_t _frame = 0;
};

class NextFrameWait final : public ScheduledWait {
public:
    bool Poll() override { return LaterFrame(); }
};

class DelayWait final : public ScheduledWait {
public:
    DelayWait(double seconds, bool scaled) : _seconds(seconds), _scaled(scaled) {}
    bool Poll() override { return LaterFrame() && Clock() >= _until; }

private:
    void Start() override { _until = Clock() + _seconds; }
    double Clock() const { return _scaled ? Time::NowPrecise() : Time::UnscaledNowPrecise(); }
    double _seconds;
    bool _scaled;
    double _until = 0;
};

class WaitUntilWait final : public Waiter {
public:
    explicit WaitUntilWait(std::function<bool()> done) : _done(std::move(done)) {}
    bool await_ready() const { return !_done || _done(); }
    template <TaskPromise P> void await_suspend(std::coroutine_handle<P> h) {
        Suspend(h, h.promise().State.get());
        Register();
    }
    void await_resume() { Resumed(); }
    bool Poll() override {
        try {
            return _done();
        } catch (...) {
            Error = std::current_exception(); // rethrown inside the waiting task
            return true;
        }
    }

private:
    std::function<bool()> _done;
};

} // namespace Detail

// Resumes in the next frame's task phase.
inline Detail::NextFrameWait NextFrame() {
    return {};
}
// Resumes once `seconds` of scaled time have passed (never while the time scale is 0),
// and never in the frame the wait began.
inline Detail::DelayWait Delay(float seconds) {
    return {seconds, true};
}
// As Delay, in real (unscaled) time.
inline Detail::DelayWait DelayUnscaled(float seconds) {
    return {seconds, false};
}
namespace Detail {
template <class F> inline constexpr bool IsStdFunction = false;
template <class R, class... A> inline constexpr bool IsStdFunction<std::function<R(A...)>> = true;
} // namespace Detail

// Goes on at once when `done` holds already, else checks it once per frame.
// An exception from `done` is rethrown inside the waiting task.
//
// g++ 12 mis-builds a lambda (or aggregate) that is created inside a co_await
// expression: its captures are destroyed twice. `co_await WaitUntil([&] {...})` and
// `[this]` are fine (nothing to destroy); a lambda that captures owning values by
// copy must be named first: `auto ready = [p] {...}; co_await WaitUntil(ready);`.
// The assertion below turns the dangerous form into a compile error.
template <class F>
requires std::is_invocable_r_v<bool, F&> Detail::WaitUntilWait WaitUntil(F&& done) {
    using D = std::remove_cvref_t<F>;
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<D> ||
                      Detail::IsStdFunction<D>,
                  "name a predicate that owns captures before co_await WaitUntil(predicate): g++ 12 destroys "
                  "temporaries built in a co_await expression twice");
    return Detail::WaitUntilWait(std::function<bool()>(std::forward<F>(done)));
}

} // namespace Engine
