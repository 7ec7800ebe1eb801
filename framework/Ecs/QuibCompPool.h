#pragma once

#include "framework/Common/QuibArrayHelper.h"
#include "framework/Common/QuibSet.h"
#include "framework/Ecs/IQuibCompPoolInternal.h"
#include "framework/Ecs/QuibEntryKinds.h"

#include <algorithm>
#include <optional>
#include <typeindex>
#include <vector>

namespace Quib {

// At most one component of type T per entity: components by value in stable slots, an id-indexed map to
// the slot. Adds and removes notify the filter cores that care.
// The map also keeps the generation of the entity that owns the component. A component exists only while
// its entity is alive (destroy and clear remove them), so matching that generation is the liveness check,
// without a trip to the entity store.
template <IsCompEntry T> class QuibCompPool final : public IQuibCompPoolInternal {
public:
    explicit QuibCompPool(const QuibEntities& entities, bool unbound = false)
        : IQuibCompPoolInternal(entities, typeid(T), unbound), _cellsCount(unbound ? 0 : 1) {}

    // The pool behind handles of T that were never bound; nothing is ever stored in it.
    static QuibCompPool& Unbound() {
        static const QuibEntities none(1);
        static QuibCompPool pool(none, true);
        return pool;
    }

    // Hot paths read every field they need before their first branch (see QuibSet::Slots).
    bool Has(QuibEnt ent) const {
        const Cell* cells = _cells.data();
        const std::uint32_t count = _cellsCount;
        if (static_cast<std::uint32_t>(ent.Id) >= count) [[unlikely]]
            return HasBeyondMap();
        const Cell cell = cells[static_cast<std::size_t>(ent.Id)];
        return cell.Ptr != -1 && cell.Gen == ent.Gen;
    }
    bool Has(const std::optional<QuibEnt>& ent) const { return ent && Has(*ent); }

    T& Get(QuibEnt ent) {
        const Cell* cells = _cells.data();
        const std::uint32_t count = _cellsCount;
        const auto* chunks = _set.Chunks();
        if (static_cast<std::uint32_t>(ent.Id) >= count) [[unlikely]]
            ThrowDoesNotHave(ent);
        const Cell cell = cells[static_cast<std::size_t>(ent.Id)];
        if (cell.Ptr == -1 || cell.Gen != ent.Gen) [[unlikely]]
            ThrowDoesNotHave(ent);
        // A mapped slot is one _set handed out: in range by construction.
        return QuibSet<T>::OwnedSlot(chunks, cell.Ptr);
    }
    T& Get(const std::optional<QuibEnt>& ent) { return Get(Required(ent)); }
    // Has and Get in one lookup: null when the entity has no T.
    T* Find(QuibEnt ent) {
        const Cell* cells = _cells.data();
        const std::uint32_t count = _cellsCount;
        const auto* chunks = _set.Chunks();
        if (static_cast<std::uint32_t>(ent.Id) >= count) [[unlikely]] {
            HasBeyondMap(); // reports a missing injection
            return nullptr;
        }
        const Cell cell = cells[static_cast<std::size_t>(ent.Id)];
        if (cell.Ptr == -1 || cell.Gen != ent.Gen) return nullptr;
        return &QuibSet<T>::OwnedSlot(chunks, cell.Ptr);
    }

    // Cache hints for loops that look up a known run of entities: the map cell of an entity some
    // steps ahead, then its component once the cell has arrived. They change nothing.
    void PrefetchCell(QuibEnt ent) const {
        if (static_cast<std::uint32_t>(ent.Id) < _cellsCount)
            __builtin_prefetch(&_cells[std::size_t(ent.Id)]);
    }
    void PrefetchComp(QuibEnt ent) const {
        if (static_cast<std::uint32_t>(ent.Id) >= _cellsCount) return;
        const Cell cell = _cells[static_cast<std::size_t>(ent.Id)];
        if (cell.Ptr != -1) __builtin_prefetch(&QuibSet<T>::OwnedSlot(_set.Chunks(), cell.Ptr));
    }

    // The id map over every entity id there can be now: with Reserve, adding the component to any entity
    // asks the heap for nothing.
    void ReserveIds() {
        const auto ids = static_cast<std::size_t>(_entities->IdLimit());
        if (_cells.size() < ids) _cells.resize(ids, Cell{});
        _cellsCount = static_cast<std::uint32_t>(_cells.size());
    }

    // A new component in its default state; the filters see the entity at once (or after their iteration).
    T& Add(QuibEnt ent) {
        if (Has(ent)) [[unlikely]]
            ThrowAlreadyHas(ent);
        if (!_entities->IsAlive(ent)) [[unlikely]]
            ThrowNotAlive(ent);
        QuibArrayHelper::ResizeForId(_cells, ent.Id, Cell{}, _entities->IdLimit());
        _cellsCount = static_cast<std::uint32_t>(_cells.size());
        const std::int32_t ptr = _set.Add();
        _cells[static_cast<std::size_t>(ent.Id)] = Cell{ptr, ent.Gen};
        OnAdded(ent);
        T& comp = _set.Get(ptr);
        comp = T{};
        return comp;
    }
    T& Add(const std::optional<QuibEnt>& ent) { return Add(Required(ent)); }

    // Room for `count` components, so that adding up to them asks the heap for nothing but what the id
    // map needs for new ids.
    void Reserve(std::int32_t count) { _set.Reserve(count); }

    T& AddOrGet(QuibEnt ent) { return Has(ent) ? Get(ent) : Add(ent); }
    T& AddOrGet(const std::optional<QuibEnt>& ent) { return AddOrGet(Required(ent)); }

    void Remove(QuibEnt ent) {
        if (!Has(ent)) [[unlikely]] {
            if (_entities->IsAlive(ent)) ThrowDoesNotHave(ent);
            ThrowNotAlive(ent);
        }
        RemoveWithoutCb(ent);
        OnRemoved(ent);
    }
    void Remove(const std::optional<QuibEnt>& ent) { Remove(Required(ent)); }

    bool TryRemove(QuibEnt ent) {
        if (!Has(ent)) return false;
        Remove(ent);
        return true;
    }
    bool TryRemove(const std::optional<QuibEnt>& ent) { return ent && TryRemove(*ent); }

    bool HasComp(QuibEnt ent) const override { return Has(ent); }
    void* SlotOf(QuibEnt ent) override {
        return &QuibSet<T>::OwnedSlot(_set.Chunks(), _cells[static_cast<std::size_t>(ent.Id)].Ptr);
    }

    std::uintptr_t SlotsBase() const override {
        return reinterpret_cast<std::uintptr_t>(_set.Chunks()[0].get());
    }
    std::uint32_t SlotSize() const override { return sizeof(T); }

    void RemoveWithoutCb(QuibEnt ent) override {
        Cell& cell = _cells[static_cast<std::size_t>(ent.Id)];
        _set.Remove(cell.Ptr);
        cell = Cell{};
    }

    void Clear() override {
        _set.Clear();
        std::fill(_cells.begin(), _cells.end(), Cell{});
    }

private:
    QuibEnt Required(const std::optional<QuibEnt>& ent) const {
        if (!ent) [[unlikely]]
            ThrowEntNull();
        return *ent;
    }

    struct Cell {
        std::int32_t Ptr = -1; // slot in _set, -1 when the id has no component
        std::int32_t Gen = 0;  // generation of the owning entity
    };

    QuibSet<T> _set{1, 0};
    std::vector<Cell> _cells = std::vector<Cell>(1);
    std::uint32_t _cellsCount; // _cells.size() (0 when unbound), kept beside it for the hot check
};

} // namespace Quib
