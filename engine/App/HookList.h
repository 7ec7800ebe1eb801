#pragma once
#include <functional>
#include <vector>

namespace Engine {

// Callbacks run in the order added. Adding or removing from inside a callback is
// safe: an added one first runs on the next Run, a removed one never again.
class HookList {
public:
    void Add(int id, std::function<void()> fn);
    bool Remove(int id);
    // Calls each hook through `guard(fn)` (the App uses it to log exceptions).
    template <class Guard> void Run(Guard&& guard) {
        ++_running;
        struct Done {
            HookList& L;
            ~Done() {
                --L._running;
                L.Settle();
            }
        } done{*this};
        for (Hook& h : _hooks)
            if (!h.Removed) guard(h.Fn);
    }
    std::size_t Size() const;

private:
    struct Hook {
        int Id = 0;
        std::function<void()> Fn;
        bool Removed = false;
    };
    void Settle();

    std::vector<Hook> _hooks;
    std::vector<Hook> _pending;
    int _running = 0;
    bool _hasRemoved = false;
};

} // namespace Engine
