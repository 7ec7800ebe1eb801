/*
 * Turns process signals into a flag that the frame loop polls, and puts the former handlers back
 * on destruction.
 */
#include "engine/App/QuitSignals.h"

#include <atomic>

namespace Engine {
namespace {

// Only a lock-free flag may be touched from a signal handler.
std::atomic<bool> quitRequested{false};

extern "C" void OnQuitSignal(int) {
    quitRequested.store(true);
}

} // namespace

QuitSignals::QuitSignals(std::initializer_list<int> signals) {
    quitRequested.store(false);
    for (int signal : signals) {
        struct sigaction action {};
        action.sa_handler = OnQuitSignal;
        sigemptyset(&action.sa_mask);
        Previous previous{signal, {}};
        // Only handlers that were really replaced are remembered for restoring.
        if (::sigaction(signal, &action, &previous.Action) == 0) _previous.push_back(previous);
    }
}

QuitSignals::~QuitSignals() {
    // Backwards, so a signal listed twice ends with the handler it had first.
    for (auto it = _previous.rbegin(); it != _previous.rend(); ++it)
        ::sigaction(it->Signal, &it->Action, nullptr);
}

bool QuitSignals::TakeRequest() {
    // Reads and clears in one step, so a signal arriving in between is not lost.
    return quitRequested.exchange(false);
}

} // namespace Engine
