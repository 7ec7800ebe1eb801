#pragma once
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace Quib {

// A list of text callbacks: the saver's EvLogInfo and EvLogError.
class QuibSaveEvent {
public:
    using Callback = std::function<void(std::string_view)>;

    // Returns an id for Unsubscribe.
    int Subscribe(Callback callback) {
        _subscribers.emplace_back(++_lastId, std::move(callback));
        return _lastId;
    }
    void Unsubscribe(int id) {
        std::erase_if(_subscribers, [id](const auto& entry) { return entry.first == id; });
    }
    bool HasSubscribers() const { return !_subscribers.empty(); }

    // Calls every subscriber in subscription order; a callback may unsubscribe.
    void Raise(std::string_view text) const {
        auto subscribers = _subscribers;
        for (const auto& entry : subscribers)
            entry.second(text);
    }

private:
    std::vector<std::pair<int, Callback>> _subscribers;
    int _lastId = 0;
};

} // namespace Quib
