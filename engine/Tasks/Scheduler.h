#pragma once
#include <coroutine>
#include <cstddef>

namespace Engine {

namespace Detail {
class Waiter;
}

// Resumes suspended tasks on the main thread. The frame loop calls Pump once per
// frame, after the game's update; waits that are due resume in the order they began.
// A wait that begins during a pump is first checked at the next one.
class Scheduler {
public:
    static void Pump();
    // Cancels every waiting task and frees finished frames (tests, shutdown).
    static void Reset();
    static std::size_t WaitingCount();

    // For the awaitables.
    static void Add(Detail::Waiter& waiter);
    static void Remove(Detail::Waiter& waiter);
    static void Reap(std::coroutine_handle<> finished);
};

} // namespace Engine
