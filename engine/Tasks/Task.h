#pragma once
#include "engine/Tasks/Scheduler.h"
#include "engine/Tasks/TaskBase.h"
#include "engine/Tasks/TaskCancelled.h"
#include "engine/Tasks/Waiter.h"

#include <concepts>
#include <coroutine>
#include <stdexcept>
#include <utility>

namespace Engine {

template <class T = void> class Task;

namespace Detail {

// Hands control back to the awaiting coroutine when a task ends; the finished frame
// is freed by the scheduler, the outcome stays in the shared state.
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
        TaskStateBase& state = *h.promise().State;
        state.Executing = false;
        state.Frame = {};
        Scheduler::Reap(h);
        if (Waiter* w = std::exchange(state.Awaiting, nullptr)) return w->Frame;
        return std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};

template <class T> struct PromiseCommon {
    std::shared_ptr<TaskState<T>> State = std::make_shared<TaskState<T>>();

    Task<T> get_return_object();
    std::suspend_never initial_suspend() const noexcept { return {}; } // eager
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept {
        State->Status = ETaskStatus::Faulted;
        State->Error = std::current_exception();
    }
};

template <class T> struct Promise : PromiseCommon<T> {
    template <class U>
    requires std::convertible_to<U&&, T>
    void return_value(U&& value) {
        this->State->Value.emplace(std::forward<U>(value));
        this->State->Status = ETaskStatus::Succeeded;
    }
};

template <> struct Promise<void> : PromiseCommon<void> {
    void return_void() { State->Status = ETaskStatus::Succeeded; }
};

// Promise types of our tasks all carry a State; our awaitables only work inside them.
template <class P>
concept TaskPromise = requires(P& p) {
    { *p.State } -> std::convertible_to<TaskStateBase&>;
};

template <class T> class TaskAwaiter : public Waiter {
public:
    TaskAwaiter(std::shared_ptr<TaskState<T>> child, bool move) : _child(std::move(child)), _move(move) {}
    ~TaskAwaiter() override {
        if (_child && _child->Awaiting == this) _child->Awaiting = nullptr;
    }

    bool await_ready() const {
        if (!_child) throw std::logic_error("awaiting an empty task");
        return _child->Status != ETaskStatus::Running;
    }
    template <TaskPromise P> void await_suspend(std::coroutine_handle<P> h) {
        if (_child->Awaiting != nullptr) throw std::logic_error("task is already awaited by another task");
        _child->Awaiting = this;
        Suspend(h, h.promise().State.get());
        if (Task->CancelRequested) Register(); // so the next pump ends us
    }
    T await_resume() {
        Resumed();
        _child->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) {
            if constexpr (std::copy_constructible<T>) {
                if (!_move) return *_child->Value;
            }
            return std::move(*_child->Value);
        }
    }
    bool Poll() override { return false; } // woken by the child, never by time

private:
    std::shared_ptr<TaskState<T>> _child;
    bool _move;
};

} // namespace Detail

// A C++20 coroutine run on the main thread. It starts at once (eager) and runs until
// its first wait; the Scheduler resumes it from the frame loop. `co_await task` gives
// its result, or rethrows its exception, or throws TaskCancelled. One task at a time
// may await a given task; any number may read a finished one. Await only Engine
// waits and tasks (wrap callbacks in a TaskSource): other awaitables are out of reach
// of Cancel and Scheduler::Reset.
template <class T> class Task : public TaskBase {
public:
    using promise_type = Detail::Promise<T>;

    Task() = default;

    // The result of a finished task; rethrows its fault, throws TaskCancelled, or
    // std::logic_error while it is still running.
    decltype(auto) Result() const {
        if (!_state) throw std::logic_error("empty task");
        if (_state->Status == ETaskStatus::Running) throw std::logic_error("task has not finished");
        _state->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*Typed()->Value);
    }

    // Awaiting a named task copies its result; awaiting a temporary moves it out.
    Detail::TaskAwaiter<T> operator co_await() const& requires(std::is_void_v<T> ||
                                                               std::copy_constructible<T>) {
        return {Typed(), false};
    }
    Detail::TaskAwaiter<T> operator co_await() && { return {Typed(), true}; }

private:
    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : TaskBase(std::move(state)) {}
    std::shared_ptr<Detail::TaskState<T>> Typed() const {
        return std::static_pointer_cast<Detail::TaskState<T>>(_state);
    }

    friend struct Detail::PromiseCommon<T>;
};

template <class T> Task<T> Detail::PromiseCommon<T>::get_return_object() {
    State->Frame = std::coroutine_handle<Promise<T>>::from_promise(static_cast<Promise<T>&>(*this));
    return Task<T>(State);
}

} // namespace Engine
