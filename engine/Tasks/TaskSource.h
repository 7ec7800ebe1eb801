#pragma once
#include "engine/Tasks/Task.h"
#include "engine/Tasks/Waits.h"

#include <exception>
#include <memory>
#include <optional>

namespace Engine {

// A task finished from outside, by a callback (a web answer, an SDK's reply): the
// awaiting coroutine resumes in the frame update after SetResult or SetException.
// Main thread only; from another thread, post the call through MainThreadDispatcher.
template <class T = void> class TaskSource {
public:
    TaskSource() : _shared(std::make_shared<Shared>()), _task(Wait(_shared)) {}

    const Engine::Task<T>& Task() const { return _task; }
    bool IsDone() const { return _shared->Done || _task.IsDone(); }

    // Each returns false (and does nothing) when the task has already been finished.
    template <class U = T>
    requires(!std::is_void_v<T> && std::convertible_to<U&&, T>) bool SetResult(U&& value) {
        if (IsDone()) return false;
        _shared->Value.emplace(std::forward<U>(value));
        _shared->Done = true;
        return true;
    }
    bool SetResult() requires std::is_void_v<T> {
        if (IsDone()) return false;
        _shared->Done = true;
        return true;
    }
    bool SetException(std::exception_ptr error) {
        if (IsDone()) return false;
        _shared->Error = std::move(error);
        _shared->Done = true;
        return true;
    }
    bool SetCancelled() {
        if (IsDone()) return false;
        _task.Cancel();
        return true;
    }

private:
    struct Empty {};
    struct Shared {
        std::optional<std::conditional_t<std::is_void_v<T>, Empty, T>> Value;
        std::exception_ptr Error;
        bool Done = false;
    };

    static Engine::Task<T> Wait(std::shared_ptr<Shared> shared) {
        // Named, not built inside the co_await: see WaitUntil.
        const auto done = [shared] { return shared->Done; };
        co_await WaitUntil(done);
        if (shared->Error) std::rethrow_exception(shared->Error);
        if constexpr (std::is_void_v<T>)
            co_return;
        else
            co_return std::move(*shared->Value);
    }

    std::shared_ptr<Shared> _shared;
    Engine::Task<T> _task;
};

} // namespace Engine
