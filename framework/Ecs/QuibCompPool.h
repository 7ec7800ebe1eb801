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
template <IsCompEntry T> class QuibCompPool final : public IQuibCompPoolInternal {
public:
    explicit QuibCompPool(const QuibEntities& entities) : IQuibCompPoolInternal(entities, typeid(T)) {}

    bool Has(QuibEnt ent) const {
        if (static_cast<std::uint32_t>(ent.Id) >= static_cast<std::uint32_t>(_entityIdToPtr.size()))
            return false;
        if (_entityIdToPtr[static_cast<std::size_t>(ent.Id)] == -1) return false;
        return _entities->IsAlive(ent);
    }
    bool Has(const std::optional<QuibEnt>& ent) const { return ent && Has(*ent); }

    T& Get(QuibEnt ent) {
        if (!Has(ent)) [[unlikely]]
            ThrowDoesNotHave(ent);
        return _set.Get(_entityIdToPtr[static_cast<std::size_t>(ent.Id)]);
    }
    T& Get(const std::optional<QuibEnt>& ent) { return Get(Required(ent)); }

    // A new component in its default state; the filters see the entity at once (or after their iteration).
    T& Add(QuibEnt ent) {
        if (Has(ent)) [[unlikely]]
            ThrowAlreadyHas(ent);
        if (!_entities->IsAlive(ent)) [[unlikely]]
            ThrowNotAlive(ent);
        QuibArrayHelper::ResizeOnDemand(_entityIdToPtr, ent.Id, -1);
        const std::int32_t ptr = _set.Add();
        _entityIdToPtr[static_cast<std::size_t>(ent.Id)] = ptr;
        OnAdded(ent);
        T& comp = _set.Get(ptr);
        comp = T{};
        return comp;
    }
    T& Add(const std::optional<QuibEnt>& ent) { return Add(Required(ent)); }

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

    void RemoveWithoutCb(QuibEnt ent) override {
        auto& ptr = _entityIdToPtr[static_cast<std::size_t>(ent.Id)];
        _set.Remove(ptr);
        ptr = -1;
    }

    void Clear() override {
        _set.Clear();
        std::fill(_entityIdToPtr.begin(), _entityIdToPtr.end(), -1);
    }

private:
    static QuibEnt Required(const std::optional<QuibEnt>& ent) {
        if (!ent) [[unlikely]]
            ThrowEntNull();
        return *ent;
    }

    QuibSet<T> _set{1, 0};
    std::vector<std::int32_t> _entityIdToPtr = std::vector<std::int32_t>(1, -1);
};

} // namespace Quib
