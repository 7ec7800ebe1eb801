#pragma once
#include "engine/Scene/ObjectHandle.h"

#include <cstddef>
#include <iterator>
#include <span>

namespace Engine {

// The children of a scene object, in order. A removed child leaves a gap that is closed
// later, so removal stays constant-time however many siblings there are; this view passes
// over the gaps.
class ChildList {
public:
    template <bool Reverse> class Iterator {
    public:
        using value_type = ObjectHandle;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(const ObjectHandle* at, const ObjectHandle* end) : _at(at), _end(end) { Skip(); }
        ObjectHandle operator*() const { return Reverse ? _at[-1] : *_at; }
        Iterator& operator++() {
            Reverse ? --_at : ++_at;
            Skip();
            return *this;
        }
        Iterator operator++(int) {
            Iterator was = *this;
            ++*this;
            return was;
        }
        bool operator==(const Iterator& o) const { return _at == o._at; }

    private:
        void Skip() {
            while (_at != _end && !(Reverse ? _at[-1] : *_at).IsSet())
                Reverse ? --_at : ++_at;
        }
        const ObjectHandle* _at = nullptr;
        const ObjectHandle* _end = nullptr;
    };

    ChildList(std::span<const ObjectHandle> slots, std::size_t gaps) : _slots(slots), _gaps(gaps) {}

    Iterator<false> begin() const { return {First(), Last()}; }
    Iterator<false> end() const { return {Last(), Last()}; }
    Iterator<true> rbegin() const { return {Last(), First()}; }
    Iterator<true> rend() const { return {First(), First()}; }
    std::size_t size() const { return _slots.size() - _gaps; }
    bool empty() const { return size() == 0; }
    // The i-th child (walks the list).
    ObjectHandle operator[](std::size_t i) const {
        auto it = begin();
        std::advance(it, static_cast<std::ptrdiff_t>(i));
        return *it;
    }

private:
    const ObjectHandle* First() const { return _slots.data(); }
    const ObjectHandle* Last() const { return _slots.data() + _slots.size(); }
    std::span<const ObjectHandle> _slots;
    std::size_t _gaps;
};

} // namespace Engine
