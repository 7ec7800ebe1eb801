#pragma once
#include "engine/Tasks/TaskBase.h"

#include <memory>
#include <vector>

namespace Engine {

// Ties tasks to an object's lifetime: whatever it owns is cancelled when it is
// destroyed (or on CancelAll), so a task that captured `this` never outlives it.
// Make it the last member so it goes first, before the state the tasks use.
class TaskOwner {
public:
    TaskOwner() = default;
    TaskOwner(const TaskOwner&) = delete;
    TaskOwner& operator=(const TaskOwner&) = delete;
    ~TaskOwner() { CancelAll(); }

    // Returns the task, so `auto t = owner.Own(Run());` reads naturally.
    template <class TaskT> TaskT Own(TaskT task) {
        Add(task);
        return task;
    }
    void CancelAll();
    // Owned tasks still running.
    std::size_t Count() const;

private:
    void Add(const TaskBase& task);
    std::vector<std::weak_ptr<Detail::TaskStateBase>> _tasks;
};

} // namespace Engine
