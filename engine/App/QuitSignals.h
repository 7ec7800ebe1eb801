#pragma once
#include <csignal>
#include <initializer_list>
#include <vector>

namespace Engine {

// Turns the given signals into a quit request that the backend polls once per frame, so
// a closed terminal (SIGHUP), Ctrl-C or a polite kill pauses, saves and exits 0 like a
// closed window. The previous handlers come back when it is destroyed.
class QuitSignals {
public:
    explicit QuitSignals(std::initializer_list<int> signals);
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // True once for every arrival of any of the signals since the last call.
    static bool TakeRequest();

private:
    struct Previous {
        int Signal;
        struct sigaction Action;
    };
    std::vector<Previous> _previous;
};

} // namespace Engine
