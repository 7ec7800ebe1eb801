#pragma once
#include "engine/Scene/Component.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>

namespace Engine {

// The components of one scene object, in order. The first two sit in the object itself (a walking
// unit has a figure and a view), so most objects need no block of their own for them; beyond that
// they move to one, which the list keeps when it is cleared.
class ComponentList {
public:
    using Owned = std::unique_ptr<Component>;

    ComponentList() = default;
    ComponentList(ComponentList&& other) noexcept { *this = std::move(other); }
    // In order, as a vector would.
    ~ComponentList() { clear(); }
    ComponentList& operator=(ComponentList&& other) noexcept {
        _more = std::move(other._more);
        for (std::size_t i = 0; i < Inline; ++i)
            _few[i] = std::move(other._few[i]);
        _size = std::exchange(other._size, std::uint16_t{0});
        _capacity = std::exchange(other._capacity, Inline);
        return *this;
    }

    std::span<const Owned> View() const { return {Data(), _size}; }
    std::size_t size() const { return _size; }
    Owned& operator[](std::size_t i) { return Data()[i]; }

    void push_back(Owned c) {
        if (_size == _capacity) Grow();
        Data()[_size++] = std::move(c);
    }
    // Leaves the room it has.
    void clear() {
        for (std::size_t i = 0; i < _size; ++i)
            Data()[i].reset();
        _size = 0;
    }

private:
    static constexpr std::uint16_t Inline = 2;
    static constexpr std::uint16_t MaxCapacity = 1u << 15;
    Owned* Data() { return _more ? _more.get() : _few; }
    const Owned* Data() const { return _more ? _more.get() : _few; }
    void Grow() {
        if (_capacity == MaxCapacity) throw std::length_error("too many components on one object");
        auto more = std::make_unique<Owned[]>(std::size_t{_capacity} * 2);
        for (std::size_t i = 0; i < _size; ++i)
            more[i] = std::move(Data()[i]);
        _more = std::move(more);
        _capacity = std::uint16_t(_capacity * 2);
    }

    std::unique_ptr<Owned[]> _more;
    Owned _few[Inline];
    // Sixteen bits each leave the last four bytes to the holder's next field (see SceneObject).
    std::uint16_t _size = 0;
    std::uint16_t _capacity = Inline;
};

} // namespace Engine
