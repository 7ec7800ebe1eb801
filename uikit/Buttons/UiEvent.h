#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace KestroUiKit::Buttons {

// A parameterless event with subscribe and unsubscribe by id. Copies start without subscribers: a
// copied button must not call into whoever listened to the original.
class UiEvent {
public:
    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) = delete;

    int Add(std::function<void()> cb) {
        _subscribers.push_back({++_lastId, std::move(cb)});
        return _lastId;
    }
    void Remove(int id) {
        std::erase_if(_subscribers, [id](const Subscriber& s) { return s.Id == id; });
    }
    // Calls the subscribers there were when it started; a subscriber may add or remove others.
    void Invoke() const {
        const std::vector<Subscriber> now = _subscribers;
        for (const Subscriber& s : now)
            if (s.Cb) s.Cb();
    }
    int Count() const { return static_cast<int>(_subscribers.size()); }

private:
    struct Subscriber {
        int Id = 0;
        std::function<void()> Cb;
    };
    std::vector<Subscriber> _subscribers;
    int _lastId = 0;
};

} // namespace KestroUiKit::Buttons
