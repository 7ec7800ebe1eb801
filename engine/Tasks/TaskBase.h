#pragma once
#include "engine/Tasks/TaskState.h"

#include <exception>
#include <memory>

namespace Engine {

class TaskOwner;

// The untyped face of a task: its status and cancellation. Handles are cheap to copy
// and share one task; dropping every handle does not stop it (fire and forget).
class TaskBase {
public:
    ETaskStatus Status() const { return _state ? _state->Status : ETaskStatus::Cancelled; }
    bool IsDone() const { return Status() != ETaskStatus::Running; }
    bool IsValid() const { return _state != nullptr; }

    // Ends the task: a suspended one at once (its locals are destroyed, it never
    // resumes), a running one at its next wait. A task awaiting it gets TaskCancelled
    // in the next frame update. Finished tasks are left as they are.
    void Cancel() const {
        if (_state) _state->Cancel();
    }

    // The fault of a failed task (counts as looked at), else null.
    std::exception_ptr Exception() const {
        if (!_state || _state->Status != ETaskStatus::Faulted) return nullptr;
        _state->ErrorObserved = true;
        return _state->Error;
    }

protected:
    TaskBase() = default;
    explicit TaskBase(std::shared_ptr<Detail::TaskStateBase> state) : _state(std::move(state)) {}

    std::shared_ptr<Detail::TaskStateBase> _state;

    friend class TaskOwner;
};

} // namespace Engine
