#pragma once

#include "framework/Ecs/QuibEnt.h"
#include "framework/Ecs/QuibEntities.h"

#include <cstdint>
#include <typeindex>
#include <vector>

namespace Quib {

class QuibFilterCore;

// What the world and the filter cores need of any component pool. Each pool also keeps the filter cores
// that include or exclude its type, so an add or remove notifies exactly those (the world's per-type
// indexes, kept where they are used).
class IQuibCompPoolInternal {
public:
    // An unbound pool stands behind handles that were never injected: it holds nothing, and every use
    // ends in a cold path that reports the missing injection (so hot paths need no null check).
    IQuibCompPoolInternal(const QuibEntities& entities, std::type_index type, bool unbound = false)
        : _entities(&entities), _type(type), _unbound(unbound) {}
    virtual ~IQuibCompPoolInternal() = default;
    IQuibCompPoolInternal(const IQuibCompPoolInternal&) = delete;
    IQuibCompPoolInternal& operator=(const IQuibCompPoolInternal&) = delete;

    virtual bool HasComp(QuibEnt ent) const = 0;
    // The entity's component (which it must have), whose slot never moves while it lasts.
    virtual void* SlotOf(QuibEnt ent) = 0;
    // The address of the pool's first storage chunk, which lasts as long as the pool.
    virtual std::uintptr_t SlotsBase() const = 0;
    // The bytes of one slot: neighbouring slots of a chunk lie this far apart.
    virtual std::uint32_t SlotSize() const = 0;
    virtual void RemoveWithoutCb(QuibEnt ent) = 0;
    virtual void Clear() = 0;

    std::type_index Type() const { return _type; }
    // Reports the missing injection for the pool behind never-bound handles.
    void RequireBound() const {
        if (_unbound) [[unlikely]]
            ThrowNotInjected();
    }
    void AddIncCore(QuibFilterCore& core) { _incCores.push_back(&core); }
    void AddExcCore(QuibFilterCore& core) { _excCores.push_back(&core); }

protected:
    // The world's callbacks: after an add, cores including the type may now match, cores excluding it no
    // longer match; after a remove the reverse.
    void OnAdded(QuibEnt ent) const;
    void OnRemoved(QuibEnt ent) const;

    [[noreturn]] void ThrowAlreadyHas(QuibEnt ent) const;
    [[noreturn]] void ThrowNotAlive(QuibEnt ent) const;
    [[noreturn]] void ThrowDoesNotHave(QuibEnt ent) const;
    [[noreturn]] void ThrowEntNull() const;
    // The cold end of Has for an id beyond the map: false, or the missing injection of an unbound pool.
    bool HasBeyondMap() const;
    [[noreturn]] void ThrowNotInjected() const;

    const QuibEntities* _entities;

private:
    std::type_index _type;
    bool _unbound;
    std::vector<QuibFilterCore*> _incCores;
    std::vector<QuibFilterCore*> _excCores;

    template <class> friend class IQuibCompGet;
};

} // namespace Quib
