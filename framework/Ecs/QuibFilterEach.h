#pragma once

#include "framework/Common/Error.h"
#include "framework/Common/TypeNames.h"
#include "framework/Ecs/IQuibCompGet.h"
#include "framework/Ecs/QuibFilterCore.h"

#include <array>
#include <cstdint>
#include <limits>
#include <tuple>
#include <utility>

namespace Quib {

// One iteration of a filter that hands out its members with their components:
// `for (auto [e, pos, vel] : filter.Each(positions, velocities))`. Each pool must be one the filter
// includes. The components are found through the slots the filter keeps beside its members, with no
// lookup per entity; once a change is queued during the iteration (or was queued before it opened), the
// rest of it finds them through the pools' checked path and passes over members that lost one of them.
template <IsCompEntry... T> class QuibFilterEach {
    static constexpr std::size_t N = sizeof...(T);

public:
    QuibFilterEach(QuibFilterCore& core, const IQuibCompGet<T>&... comps)
        : _enumerator(core.GetEnumerator()), _core(&core), _pools{&comps.P()...} {
        std::size_t k = 0;
        for (const std::size_t inc : {IncIndex(core, comps.P())...}) {
            _slots[k] = core.IncSlots(inc);
            _bases[k++] = core.IncBase(inc);
        }
        // Queued changes may already have taken slots from members: checked from the start.
        _stamp = core.HasQueuedChanges() || core.SlotsSpread() ? Checked : core.ChangeStamp();
    }
    QuibFilterEach(const QuibFilterEach&) = delete;
    QuibFilterEach& operator=(const QuibFilterEach&) = delete;

    // Carries its own copy of what the fast path reads, so a loop keeps it all in registers.
    class Iterator {
    public:
        std::tuple<QuibEnt, T&...> operator*() const { return At(std::index_sequence_for<T...>{}); }
        Iterator& operator++() {
            ++_cursor;
            return *this;
        }
        struct Sentinel {};
        // The step test also passes over members that lost a component once a change was queued, and
        // notes which path the next read takes.
        friend bool operator!=(const Iterator& it, Sentinel) { return it.Valid(); }
        friend bool operator==(const Iterator& it, Sentinel) { return !it.Valid(); }

    private:
        friend class QuibFilterEach;
        Iterator(const QuibFilterEach& owner, std::int32_t cursor)
            : _owner(&owner), _entities(owner._enumerator.Entities()), _slots(owner._slots),
              _bases(owner._bases), _stampNow(owner._core->ChangeStampPtr()), _stamp(owner._stamp),
              _count(owner._enumerator.EntitiesCount()), _cursor(cursor) {}

        // No separate end test before the stamp test: that keeps the fast loop to one compare per step.
        bool Valid() const {
            _checked = *_stampNow != _stamp;
            if (_checked) [[unlikely]]
                _cursor = _owner->NextWithAll(_cursor);
            return _cursor < _count;
        }

        template <std::size_t... K> std::tuple<QuibEnt, T&...> At(std::index_sequence<K...>) const {
            const QuibEnt ent = _entities[_cursor];
            if (_checked) [[unlikely]]
                return {ent, _owner->template CheckedGet<K>(ent)...};
            return {ent, AtOffset<T>(_bases[K], _slots[K][_cursor])...};
        }

        // An offset may reach across the pool's separate chunks, where pointer arithmetic may not go: the
        // address is made from integers.
        template <class C> static C& AtOffset(std::uintptr_t base, std::int32_t offset) {
            const std::uintptr_t at = base + static_cast<std::uintptr_t>(std::intptr_t{offset});
            return *reinterpret_cast<C*>(at); // NOLINT(performance-no-int-to-ptr): see above
        }

        const QuibFilterEach* _owner;
        const QuibEnt* _entities;
        std::array<const std::int32_t*, N> _slots;
        std::array<std::uintptr_t, N> _bases;
        const std::uint64_t* _stampNow;
        std::uint64_t _stamp;
        std::int32_t _count;
        mutable std::int32_t _cursor; // moved on by the step test past members that lost a component
        mutable bool _checked = false;
    };

    Iterator begin() const { return Iterator(*this, 0); }
    typename Iterator::Sentinel end() const { return {}; }

private:
    static constexpr std::uint64_t Checked = std::numeric_limits<std::uint64_t>::max();

    // The position of an included pool in the core's include list.
    template <class C> static std::size_t IncIndex(const QuibFilterCore& core, const QuibCompPool<C>& pool) {
        pool.RequireBound();
        const std::int32_t k = core.IncIndexOf(pool);
        if (k < 0) [[unlikely]]
            throw Error("filter does not include " + NamesOf<C>().Short);
        return static_cast<std::size_t>(k);
    }

    // Kept out of line so the fast path stays small.
    template <std::size_t K>
    [[gnu::noinline]] std::tuple_element_t<K, std::tuple<T...>>& CheckedGet(QuibEnt ent) const {
        return std::get<K>(_pools)->Get(ent);
    }

    // The first position from `cursor` on whose member still has every component.
    std::int32_t NextWithAll(std::int32_t cursor) const {
        const QuibEnt* entities = _enumerator.Entities();
        const std::int32_t count = _enumerator.EntitiesCount();
        while (cursor < count && !HasAll(entities[cursor], std::index_sequence_for<T...>{}))
            ++cursor;
        return cursor;
    }
    template <std::size_t... K> bool HasAll(QuibEnt ent, std::index_sequence<K...>) const {
        return (std::get<K>(_pools)->Has(ent) && ...);
    }

    QuibFilterCore::Enumerator _enumerator;
    QuibFilterCore* _core;
    std::tuple<QuibCompPool<T>*...> _pools;
    std::array<const std::int32_t*, N> _slots{};
    std::array<std::uintptr_t, N> _bases{};
    std::uint64_t _stamp = 0;
};

} // namespace Quib
