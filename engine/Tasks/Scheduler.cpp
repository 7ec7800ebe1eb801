#include "engine/Tasks/Scheduler.h"

#include "engine/LogStream.h"
#include "engine/Tasks/Waiter.h"

#include <vector>

namespace Engine {
namespace {

struct State {
    State() {
        // Finished frames freed at exit may still log; make sure the log outlives us.
        (void)LogStream::Echo();
        Waiting.reserve(64);
        Finished.reserve(64);
    }
    ~State() { FreeFinished(); }

    void FreeFinished() {
        while (!Finished.empty()) {
            std::coroutine_handle<> h = Finished.back();
            Finished.pop_back();
            h.destroy();
        }
    }

    void Compact() {
        if (!HasHoles || Pumping) return;
        std::size_t out = 0;
        for (Detail::Waiter* w : Waiting) {
            if (w == nullptr) continue;
            w->Slot = out;
            Waiting[out++] = w;
        }
        Waiting.resize(out);
        HasHoles = false;
    }

    std::vector<Detail::Waiter*> Waiting; // in the order the waits began; nullptr = removed
    std::vector<std::coroutine_handle<>> Finished;
    bool HasHoles = false;
    bool Pumping = false;
};

State& S() {
    static State state;
    return state;
}

// Resumes every due wait that began before this pump, in the order they began.
void ResumeDue(State& s) {
    s.Pumping = true;
    struct Done {
        State& St;
        ~Done() {
            St.Pumping = false;
            St.Compact();
        }
    } done{s};
    const std::size_t count = s.Waiting.size();
    for (std::size_t i = 0; i < count && i < s.Waiting.size(); ++i) {
        Detail::Waiter* w = s.Waiting[i];
        if (w == nullptr) continue;
        if (w->Task != nullptr && w->Task->CancelRequested) {
            w->Task->Cancel(); // destroys the frame, and with it w
            continue;
        }
        if (!w->WakeNow && !w->Poll()) continue;
        Scheduler::Remove(*w);
        w->Frame.resume();
    }
}

} // namespace

void Scheduler::Add(Detail::Waiter& waiter) {
    if (waiter.Slot != Detail::Waiter::NoSlot) return;
    State& s = S();
    waiter.Slot = s.Waiting.size();
    s.Waiting.push_back(&waiter);
}

void Scheduler::Remove(Detail::Waiter& waiter) {
    if (waiter.Slot == Detail::Waiter::NoSlot) return;
    State& s = S();
    s.Waiting[waiter.Slot] = nullptr;
    waiter.Slot = Detail::Waiter::NoSlot;
    s.HasHoles = true;
    s.Compact();
}

void Scheduler::Reap(std::coroutine_handle<> finished) {
    S().Finished.push_back(finished);
}

std::size_t Scheduler::WaitingCount() {
    std::size_t n = 0;
    for (Detail::Waiter* w : S().Waiting)
        n += w != nullptr ? 1 : 0;
    return n;
}

void Scheduler::Pump() {
    State& s = S();
    if (s.Pumping) return; // a task that pumps would resume itself re-entrantly
    s.FreeFinished();
    ResumeDue(s);
    s.FreeFinished();
}

void Scheduler::Reset() {
    State& s = S();
    const bool wasPumping = s.Pumping; // Reset from inside a task: the pump's walk must stay valid
    // Cancelling may wake awaiting tasks, which register again; repeat until quiet.
    for (int round = 0; round < 1000 && WaitingCount() > 0; ++round) {
        s.Pumping = true; // keeps slots still while we walk them
        for (std::size_t i = 0; i < s.Waiting.size(); ++i) {
            Detail::Waiter* w = s.Waiting[i];
            if (w == nullptr) continue;
            if (w->Task != nullptr && w->Task->Status == ETaskStatus::Running) {
                w->Task->Executing = false;
                w->Task->Cancel();
            } else {
                Remove(*w);
            }
        }
        s.Pumping = wasPumping;
        s.Compact();
    }
    if (!wasPumping) s.FreeFinished();
}

} // namespace Engine
