#include "engine/Tasks/TaskOwner.h"

#include <algorithm>

namespace Engine {

void TaskOwner::Add(const TaskBase& task) {
    if (!task._state || task.IsDone()) return;
    // Drop finished ones as we go, so a long-lived owner does not grow without end.
    std::erase_if(_tasks, [](const auto& w) {
        const auto s = w.lock();
        return !s || s->Status != ETaskStatus::Running;
    });
    _tasks.push_back(task._state);
}

void TaskOwner::CancelAll() {
    // Cancelling runs destructors that may own more tasks here; take the list first.
    auto tasks = std::move(_tasks);
    _tasks.clear();
    for (auto& w : tasks)
        if (auto s = w.lock()) s->Cancel();
}

std::size_t TaskOwner::Count() const {
    return static_cast<std::size_t>(std::count_if(_tasks.begin(), _tasks.end(), [](const auto& w) {
        const auto s = w.lock();
        return s && s->Status == ETaskStatus::Running;
    }));
}

} // namespace Engine
