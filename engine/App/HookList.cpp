/*
 * Lets callbacks add and remove hooks while Run walks the list: additions wait in _pending and
 * removals only set a flag, until Settle applies both.
 */
#include "engine/App/HookList.h"

#include <algorithm>

namespace Engine {

void HookList::Add(int id, std::function<void()> fn) {
    if (!fn) return;
    (_running > 0 ? _pending : _hooks).push_back({id, std::move(fn), false});
}

bool HookList::Remove(int id) {
    bool found = false;
    for (auto* list : {&_hooks, &_pending})
        for (Hook& h : *list)
            if (h.Id == id && !h.Removed) {
                h.Removed = true;
                found = true;
            }
    _hasRemoved |= found;
    Settle();
    return found;
}

std::size_t HookList::Size() const {
    std::size_t n = 0;
    for (auto* list : {&_hooks, &_pending})
        for (const Hook& h : *list)
            n += h.Removed ? 0 : 1;
    return n;
}

void HookList::Settle() {
    // With nested runs only the outermost one settles; changing _hooks sooner would invalidate the
    // loops still walking it.
    if (_running > 0) return;
    if (_hasRemoved) {
        std::erase_if(_hooks, [](const Hook& h) { return h.Removed; });
        _hasRemoved = false;
    }
    for (Hook& h : _pending)
        if (!h.Removed) _hooks.push_back(std::move(h));
    _pending.clear();
}

} // namespace Engine
