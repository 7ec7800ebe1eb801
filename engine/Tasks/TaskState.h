#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>

namespace Engine {

enum class ETaskStatus { Running, Succeeded, Faulted, Cancelled };

namespace Detail {

class Waiter;

// What a task's handles and its coroutine frame share. It outlives the frame, so a
// finished or cancelled task can still be asked for its outcome.
struct TaskStateBase : std::enable_shared_from_this<TaskStateBase> {
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    // Reports a fault nobody looked at on the LogStream, so fire-and-forget errors are not lost.
    virtual ~TaskStateBase();

    ETaskStatus Status = ETaskStatus::Running;
    std::exception_ptr Error;
    bool ErrorObserved = false;
    bool Executing = true;        // between a resume and the next suspension
    bool CancelRequested = false; // asked to cancel while executing: done at its next suspension
    std::coroutine_handle<> Frame;
    Waiter* Awaiting = nullptr; // the awaiter in the coroutine that waits for this task

    void Cancel();
    void RethrowIfFailed();
};

template <class T> struct TaskState : TaskStateBase { std::optional<T> Value; };

template <> struct TaskState<void> : TaskStateBase {};

} // namespace Detail
} // namespace Engine
