/*
 * Implements the ring's removals and growth. Entries keep their order throughout, and the buffer
 * length stays a power of two so that masking can wrap an index.
 */
#include "game/Features/Path/Components/UnitList.h"

#include <algorithm>
#include <bit>

namespace Game::Features::Path::Components {

UnitList::UnitList(std::size_t count, Quib::QuibEnt unit) {
    for (std::size_t i = 0; i < count; ++i)
        push_back(unit);
}

UnitList::UnitList(std::initializer_list<Quib::QuibEnt> units) {
    for (Quib::QuibEnt u : units)
        push_back(u);
}

// The index must be below the size. With 6 entries, erasing 1 shifts entry 0 back and advances the
// head; erasing 4 moves entry 5 forward.
void UnitList::EraseAt(std::size_t index) {
    if (index < _size / 2) {
        for (std::size_t i = index; i > 0; --i)
            At(i) = At(i - 1);
        _head = (_head + 1) & Mask();
    } else {
        for (std::size_t i = index; i + 1 < _size; ++i)
            At(i) = At(i + 1);
    }
    --_size;
}

bool UnitList::RemoveLast(Quib::QuibEnt unit) {
    for (std::size_t i = _size; i > 0; --i)
        if (At(i - 1).Unit == unit) {
            EraseAt(i - 1);
            return true;
        }
    return false;
}

void UnitList::Reserve(std::size_t count) {
    // Rounds up to a power of two: 10 gives 16. It never shrinks.
    if (count > _ring.size()) Regrow(std::bit_ceil(count));
}

void UnitList::Grow() {
    Regrow(_ring.empty() ? 8 : _ring.size() * 2);
}

void UnitList::Regrow(std::size_t size) {
    std::vector<Entry> bigger(size);
    // Copies in list order, so a wrapped ring starts at slot 0 again.
    for (std::size_t i = 0; i < _size; ++i)
        bigger[i] = At(i);
    _ring = std::move(bigger);
    _head = 0;
}

bool operator==(const UnitList& a, const UnitList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

} // namespace Game::Features::Path::Components
