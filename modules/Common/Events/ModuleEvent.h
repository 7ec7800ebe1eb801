#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace KestroModules::Common::Events {

// An event of the modules: handlers called in subscription order; a handler may subscribe
// or unsubscribe others (the ones there were when it was raised are called).
template <class... Args> class ModuleEvent {
public:
    using Handler = std::function<void(Args...)>;

    int Subscribe(Handler h) {
        _handlers.push_back({++_lastId, std::move(h)});
        return _lastId;
    }
    void Unsubscribe(int id) {
        std::erase_if(_handlers, [id](const auto& s) { return s.first == id; });
    }
    void Invoke(Args... args) const {
        const auto now = _handlers;
        for (const auto& [id, h] : now)
            h(args...);
    }
    std::size_t Count() const { return _handlers.size(); }

private:
    std::vector<std::pair<int, Handler>> _handlers;
    int _lastId = 0;
};

} // namespace KestroModules::Common::Events
