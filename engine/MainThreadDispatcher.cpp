/*
 * Collects callables in Incoming under a mutex and runs them in batches outside it. Drain swaps
 * the whole batch into Running before calling anything, so posted work can itself call Post
 * without locking twice. Only Incoming is guarded; Running and Draining belong to the draining
 * thread.
 */
#include "engine/MainThreadDispatcher.h"

#include "engine/LogStream.h"

#include <exception>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {
namespace {

struct Queue {
    std::mutex Lock;
    std::vector<std::function<void()>> Incoming;
    std::vector<std::function<void()>> Running; // reused so a drain does not allocate
    bool Draining = false;
};

Queue& Q() {
    static Queue queue;
    return queue;
}

} // namespace

void MainThreadDispatcher::Post(std::function<void()> work) {
    if (!work) return;
    Queue& q = Q();
    std::lock_guard lock(q.Lock);
    q.Incoming.push_back(std::move(work));
}

void MainThreadDispatcher::Drain() {
    Queue& q = Q();
    if (q.Draining) return; // a posted item that drains again would walk Running twice
    {
        std::lock_guard lock(q.Lock);
        if (q.Incoming.empty()) return;
        q.Running.swap(q.Incoming);
    }
    q.Draining = true;
    struct Done {
        Queue& Qu;
        // Also runs if logging throws. Running must be empty before the next swap, or finished
        // work would return to Incoming and run again.
        ~Done() {
            Qu.Running.clear();
            Qu.Draining = false;
        }
    } done{q};
    for (auto& work : q.Running) {
        try {
            work();
        } catch (const std::exception& e) {
            LogStream::Write(ELogType::Exception, e.what());
        } catch (...) {
            LogStream::Write(ELogType::Exception, "unknown exception in posted work");
        }
    }
}

std::size_t MainThreadDispatcher::Pending() {
    Queue& q = Q();
    std::lock_guard lock(q.Lock);
    return q.Incoming.size();
}

void MainThreadDispatcher::Clear() {
    Queue& q = Q();
    // Outlives the lock below, so the callables are destroyed after unlocking and their
    // destructors may call Post.
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(q.Lock);
        dropped.swap(q.Incoming);
    }
}

} // namespace Engine
