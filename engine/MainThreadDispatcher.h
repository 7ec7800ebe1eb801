#pragma once
#include <cstddef>
#include <functional>

namespace Engine {

// Hands work from any thread to the main thread: Post queues, the frame loop's
// Drain runs everything queued so far, in posting order. Work posted while
// draining runs at the next drain.
class MainThreadDispatcher {
public:
    static void Post(std::function<void()> work);
    // Main thread only. An exception from one item is written to the LogStream as
    // an Exception and the remaining items still run.
    static void Drain();
    // Number of items waiting (for tests and diagnostics).
    static std::size_t Pending();
    // Drops everything queued without running it (for tests and shutdown).
    static void Clear();
};

} // namespace Engine
