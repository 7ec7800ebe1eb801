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
// lookup per entity: along a span of members whose components lie one after another a step moves a pointer
// on, elsewhere it reads the member's offset. Once a change is queued during the iteration (or was queued
// before it opened), the rest of it finds them through the pools' checked path and passes over members
// that lost one of them.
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
        const bool checked = core.HasQueuedChanges() || core.SlotsSpread();
        _stamp = checked ? Checked : core.ChangeStamp();
        _runEnds = checked ? nullptr : core.IncRuns();
    }
    QuibFilterEach(const QuibFilterEach&) = delete;
    QuibFilterEach& operator=(const QuibFilterEach&) = delete;

    // Carries its own copy of what the fast path reads, so a loop keeps it all in registers.
    class Iterator {
    public:
        std::tuple<QuibEnt, T&...> operator*() const { return At(std::index_sequence_for<T...>{}); }
        Iterator& operator++() {
            ++_cursor;
            Step(std::index_sequence_for<T...>{});
            return *this;
        }
        struct Sentinel {};
        // The step test also passes over members that lost a component once a change was queued, and
        // finds the components of the member it stops on.
        friend bool operator!=(const Iterator& it, Sentinel) { return it.Valid(); }
        friend bool operator==(const Iterator& it, Sentinel) { return !it.Valid(); }

    private:
        friend class QuibFilterEach;
        Iterator(const QuibFilterEach& owner, std::int32_t cursor)
            : _owner(&owner), _entities(owner._enumerator.Entities()), _slots(owner._slots),
              _bases(owner._bases), _runEnds(owner._runEnds), _stampNow(owner._core->ChangeStampPtr()),
              _stamp(owner._stamp), _count(owner._enumerator.EntitiesCount()), _cursor(cursor),
              _spans(owner._runEnds != nullptr) {}

        // Along a span one compare (the stamp test folds away when the loop writes nothing it could alias);
        // the span's end, the end and a queued change take the cold path.
        bool Valid() const {
            if (*_stampNow != _stamp) [[unlikely]]
                return Enter(std::index_sequence_for<T...>{});
            if (_spans) {
                if (_cursor == _runEnd) [[unlikely]]
                    return Enter(std::index_sequence_for<T...>{});
                return true;
            }
            if (_cursor >= _count) return false;
            FromOffsets(std::index_sequence_for<T...>{});
            return true;
        }

        // Finds the components of the member at the cursor: the start of a span, or any member once checked.
        template <std::size_t... K> bool Enter(std::index_sequence<K...> ks) const {
            if (*_stampNow != _stamp) [[unlikely]] { // for good: the stamp only moves on
                const Found found = _owner->NextChecked(_cursor);
                _cursor = found.Cursor;
                _at = found.At;
                return _cursor < _count;
            }
            if (_cursor >= _count) return false;
            if (_spans) _runEnd = *_runEnds++;
            FromOffsets(ks);
            return true;
        }
        template <std::size_t... K> void FromOffsets(std::index_sequence<K...>) const {
            ((_at[K] = _bases[K] + static_cast<std::uintptr_t>(std::intptr_t{_slots[K][_cursor]})), ...);
        }
        template <std::size_t... K> void Step(std::index_sequence<K...>) { ((_at[K] += sizeof(T)), ...); }

        template <std::size_t... K> std::tuple<QuibEnt, T&...> At(std::index_sequence<K...>) const {
            return {_entities[_cursor], Deref<T>(_at[K])...};
        }

        // An address may reach across the pool's separate chunks, where pointer arithmetic may not go: it is
        // made from integers.
        template <class C> static C& Deref(std::uintptr_t at) {
            return *reinterpret_cast<C*>(at); // NOLINT(performance-no-int-to-ptr): see above
        }

        const QuibFilterEach* _owner;
        const QuibEnt* _entities;
        std::array<const std::int32_t*, N> _slots;
        std::array<std::uintptr_t, N> _bases;
        mutable std::array<std::uintptr_t, N> _at{}; // the components of the member at the cursor
        mutable const std::int32_t* _runEnds;        // the end of the next span
        const std::uint64_t* _stampNow;
        std::uint64_t _stamp;
        std::int32_t _count;
        mutable std::int32_t _cursor; // moved on by the step test past members that lost a component
        mutable std::int32_t _runEnd = 0;
        bool _spans;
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

    struct Found {
        std::int32_t Cursor;
        std::array<std::uintptr_t, N> At;
    };
    // The first position from `cursor` on whose member still has every component, with their addresses
    // (the count when there is none). Kept out of line so the fast loop stays small.
    [[gnu::noinline]] Found NextChecked(std::int32_t cursor) const {
        const QuibEnt* entities = _enumerator.Entities();
        const std::int32_t count = _enumerator.EntitiesCount();
        while (cursor < count && !HasAll(entities[cursor], std::index_sequence_for<T...>{}))
            ++cursor;
        Found found{cursor, {}};
        if (cursor < count) found.At = AddressesOf(entities[cursor], std::index_sequence_for<T...>{});
        return found;
    }
    template <std::size_t... K>
    std::array<std::uintptr_t, N> AddressesOf(QuibEnt ent, std::index_sequence<K...>) const {
        return {reinterpret_cast<std::uintptr_t>(&std::get<K>(_pools)->Get(ent))...};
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
    const std::int32_t* _runEnds = nullptr;
};

} // namespace Quib
