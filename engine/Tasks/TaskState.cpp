#include "engine/Tasks/TaskState.h"

#include "engine/LogStream.h"
#include "engine/Tasks/TaskCancelled.h"
#include "engine/Tasks/Waiter.h"

#include <utility>

namespace Engine::Detail {

TaskStateBase::~TaskStateBase() {
    if (Status != ETaskStatus::Faulted || ErrorObserved || !Error) return;
    try {
        std::rethrow_exception(Error);
    } catch (const std::exception& e) {
        LogStream::Write(ELogType::Exception, e.what());
    } catch (...) {
        LogStream::Write(ELogType::Exception, "unknown exception in a task");
    }
}

void TaskStateBase::Cancel() {
    if (Status != ETaskStatus::Running) return;
    if (Executing) {
        // A running frame cannot be destroyed under itself; its next wait ends it.
        CancelRequested = true;
        return;
    }
    const auto keep = shared_from_this(); // the frame may hold the last reference
    Status = ETaskStatus::Cancelled;
    Error = std::make_exception_ptr(TaskCancelled{});
    ErrorObserved = true;
    Waiter* awaiting = std::exchange(Awaiting, nullptr);
    if (auto frame = std::exchange(Frame, {})) frame.destroy();
    if (awaiting != nullptr) {
        // The awaiting task hears of it in the frame update, like every continuation.
        awaiting->WakeNow = true;
        awaiting->Register();
    }
}

void TaskStateBase::RethrowIfFailed() {
    if (Status == ETaskStatus::Cancelled) throw TaskCancelled{};
    if (Status == ETaskStatus::Faulted) {
        ErrorObserved = true;
        std::rethrow_exception(Error);
    }
}

} // namespace Engine::Detail
