#pragma once

#include "engine/Scene/ObjectHandle.h"
#include "framework/Ecs/QuibEnt.h"

#include <compare>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

namespace Game::Features::Path::Components {

// The units walking one direction of a path, head (nearest the target) first. A ring over one buffer
// that only grows: heads leave at the front in constant time, a removal inside moves the shorter side,
// and a list that fills and drains over and over asks the heap for nothing once it has held its most.
// Beside each unit it keeps what the walk reads of the unit, so that a walk over many lists streams
// through them and can ask for the rest (the view's position) well before it reaches the unit.
class UnitList {
public:
    // What the walk keeps of a unit: its view and speed, taken from the unit on its first step.
    struct Entry {
        Quib::QuibEnt Unit;
        Engine::ObjectHandle View; // unset before the first step
        float Speed = 0.f;
    };

    // Reads the units in order; a list that changes invalidates its iterators.
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Quib::QuibEnt;
        using difference_type = std::ptrdiff_t;
        using pointer = const Quib::QuibEnt*;
        using reference = const Quib::QuibEnt&;

        const_iterator() = default;
        reference operator*() const { return _list->At(_index).Unit; }
        pointer operator->() const { return &**this; }
        reference operator[](difference_type n) const { return *(*this + n); }
        const_iterator& operator++() {
            ++_index;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator old = *this;
            ++_index;
            return old;
        }
        const_iterator& operator--() {
            --_index;
            return *this;
        }
        const_iterator operator--(int) {
            const_iterator old = *this;
            --_index;
            return old;
        }
        const_iterator& operator+=(difference_type n) {
            _index = static_cast<std::size_t>(static_cast<difference_type>(_index) + n);
            return *this;
        }
        const_iterator& operator-=(difference_type n) { return *this += -n; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return static_cast<difference_type>(a._index) - static_cast<difference_type>(b._index);
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a._index == b._index;
        }
        friend std::strong_ordering operator<=>(const const_iterator& a, const const_iterator& b) {
            return a._index <=> b._index;
        }
        // The position from the front.
        std::size_t Index() const { return _index; }

    private:
        friend class UnitList;
        const_iterator(const UnitList* list, std::size_t index) : _list(list), _index(index) {}
        const UnitList* _list = nullptr;
        std::size_t _index = 0;
    };
    using iterator = const_iterator;
    using value_type = Quib::QuibEnt;
    using size_type = std::size_t;

    UnitList() = default;
    UnitList(std::size_t count, Quib::QuibEnt unit);
    UnitList(std::initializer_list<Quib::QuibEnt> units);

    bool empty() const { return _size == 0; }
    std::size_t size() const { return _size; }
    const Quib::QuibEnt& front() const { return At(0).Unit; }
    const Quib::QuibEnt& back() const { return At(_size - 1).Unit; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, _size}; }

    void push_back(Quib::QuibEnt unit) { push_back(Entry{unit, {}, 0.f}); }
    void push_back(const Entry& entry) {
        if (_size == _ring.size()) Grow();
        _ring[(_head + _size) & Mask()] = entry;
        ++_size;
    }
    // Removes the unit at `it`; returns the position of the one after it.
    const_iterator erase(const_iterator it) {
        EraseAt(it._index);
        return {this, it._index};
    }
    void EraseAt(std::size_t index);
    // Removes the last occurrence of the unit; false when it is absent.
    bool RemoveLast(Quib::QuibEnt unit);
    // Room for `count` units in all, so that filling it up to them asks the heap for nothing.
    void Reserve(std::size_t count);
    std::size_t Capacity() const { return _ring.size(); }
    // Keeps the buffer.
    void clear() {
        _head = 0;
        _size = 0;
    }

    // The view of the head (the list must not be empty). A listed unit lives (whatever destroys a unit
    // takes it off its list at once), so the view the walk keeps needs no look-up of its unit; a head not
    // stepped yet has its view on its unit only, found through `units` (a unit pool).
    template <class Units> Engine::ObjectHandle HeadView(const Units& units) const {
        const Entry& head = At(0);
        if (head.View) return head.View;
        const auto* unit = units.Find(head.Unit);
        return unit ? unit->View.Object() : Engine::ObjectHandle{};
    }

    // The i-th entry from the front.
    Entry& At(std::size_t i) { return _ring[(_head + i) & Mask()]; }
    const Entry& At(std::size_t i) const { return _ring[(_head + i) & Mask()]; }
    // Where the entries lie, for a reader that runs over many lists and keeps its place in each: the
    // i-th is Data[(Head + i) & Mask], while the list stays as it was.
    struct Ring {
        const Entry* Data = nullptr;
        std::size_t Head = 0;
        std::size_t Mask = 0;
        std::size_t Size = 0;
    };
    Ring Entries() const { return {_ring.data(), _head, _ring.empty() ? 0 : Mask(), _size}; }

    friend bool operator==(const UnitList& a, const UnitList& b);

private:
    std::size_t Mask() const { return _ring.size() - 1; }
    void Grow();
    void Regrow(std::size_t size);

    std::vector<Entry> _ring; // a power of two long, or empty
    std::size_t _head = 0;
    std::size_t _size = 0;
};

// The list is made with the path and shared with the commands of the frame that name it, so a command
// never outlives it.
using UnitListRef = std::shared_ptr<UnitList>;

} // namespace Game::Features::Path::Components
