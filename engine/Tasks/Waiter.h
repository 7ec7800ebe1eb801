#pragma once
#include "engine/Tasks/TaskState.h"

#include <coroutine>
#include <cstddef>
#include <exception>

namespace Engine::Detail {

// A suspension point the Scheduler polls once per frame. Lives inside the suspended
// coroutine's frame; destroying it (the frame ends or is cancelled) unregisters it.
class Waiter {
public:
    Waiter() = default;
    Waiter(const Waiter&) = delete;
    Waiter& operator=(const Waiter&) = delete;
    virtual ~Waiter();

    // True when the coroutine should resume now; may set Error instead of throwing.
    virtual bool Poll() = 0;

    // Called from await_suspend: records the frame, marks its task suspended and registers.
    void Suspend(std::coroutine_handle<> frame, TaskStateBase* task);
    // Called from await_resume: marks the task running again, rethrows a stored error.
    void Resumed();
    // Registers with the scheduler (for awaiters that are woken by something else).
    void Register();
    void Unregister();

    std::coroutine_handle<> Frame;
    TaskStateBase* Task = nullptr;
    std::exception_ptr Error;
    std::size_t Slot = NoSlot;
    bool WakeNow = false; // resume at the next pump whatever Poll says

    static constexpr std::size_t NoSlot = static_cast<std::size_t>(-1);
};

} // namespace Engine::Detail
