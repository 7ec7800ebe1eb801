#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Game {

// A first-in first-out queue over one buffer that only grows: a queue that fills and drains over and
// over (units waiting at a tower) asks the heap for nothing once it has held its most.
template <class T> class RingQueue {
public:
    bool empty() const { return _size == 0; }
    std::size_t size() const { return _size; }
    T& front() { return _items[_head]; }
    const T& front() const { return _items[_head]; }
    // The i-th from the front.
    const T& operator[](std::size_t i) const { return _items[(_head + i) % _items.size()]; }

    void push_back(T value) {
        if (_size == _items.size()) Grow();
        _items[(_head + _size) % _items.size()] = std::move(value);
        ++_size;
    }
    void pop_front() {
        _items[_head] = T{};
        _head = (_head + 1) % _items.size();
        --_size;
    }
    void clear() {
        while (!empty())
            pop_front();
        _head = 0;
    }
    // Room for `count` without asking the heap.
    void reserve(std::size_t count) {
        if (count > _items.size()) Resize(count);
    }
    std::size_t capacity() const { return _items.size(); }

private:
    void Grow() { Resize(_items.empty() ? 4 : _items.size() * 2); }
    void Resize(std::size_t count) {
        std::vector<T> bigger(count);
        for (std::size_t i = 0; i < _size; ++i)
            bigger[i] = std::move(_items[(_head + i) % _items.size()]);
        _items = std::move(bigger);
        _head = 0;
    }

    std::vector<T> _items;
    std::size_t _head = 0;
    std::size_t _size = 0;
};

} // namespace Game
