/*
 * Moves a coroutine in and out of suspension by keeping its task's Executing flag in step and
 * listing the waiter with the Scheduler.
 */
#include "engine/Tasks/Waiter.h"

#include "engine/Tasks/Scheduler.h"

#include <utility>

namespace Engine::Detail {

Waiter::~Waiter() {
    Unregister();
}

void Waiter::Suspend(std::coroutine_handle<> frame, TaskStateBase* task) {
    Frame = frame;
    Task = task;
    // From here on, Cancel destroys the frame at once instead of only setting CancelRequested.
    Task->Executing = false;
}

void Waiter::Resumed() {
    WakeNow = false;
    if (Task != nullptr) Task->Executing = true;
    if (Error) std::rethrow_exception(std::exchange(Error, nullptr));
}

void Waiter::Register() {
    Scheduler::Add(*this);
}

void Waiter::Unregister() {
    Scheduler::Remove(*this);
}

} // namespace Engine::Detail
