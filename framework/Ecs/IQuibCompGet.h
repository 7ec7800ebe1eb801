#pragma once

#include "framework/Ecs/QuibCompPool.h"

namespace Quib {

template <IsCompEntry... T> class QuibFilterEach;

// Read and remove access to the components of one type, as a system field; unbound until injected.
template <class T> class IQuibCompGet {
public:
    static_assert(IsCompEntry<T>, "IQuibCompGet needs a component type (derived from Quib::Comp)");
    using Entry = T;
    using Pool = QuibCompPool<T>;

    // Unbound handles point at an empty pool whose every use reports the missing injection, so the hot
    // paths carry no null check.
    IQuibCompGet() : _pool(&Pool::Unbound()) {}
    explicit IQuibCompGet(Pool& pool) : _pool(&pool) {}
    void Bind(Pool& pool) { _pool = &pool; }
    bool IsBound() const { return _pool != &Pool::Unbound(); }

    bool Has(QuibEnt ent) const { return P().Has(ent); }
    bool Has(const std::optional<QuibEnt>& ent) const { return P().Has(ent); }
    T& Get(QuibEnt ent) const { return P().Get(ent); }
    T& Get(const std::optional<QuibEnt>& ent) const { return P().Get(ent); }
    T* Find(QuibEnt ent) const { return P().Find(ent); }
    void PrefetchCell(QuibEnt ent) const { P().PrefetchCell(ent); }
    void PrefetchComp(QuibEnt ent) const { P().PrefetchComp(ent); }
    void Remove(QuibEnt ent) const { P().Remove(ent); }
    void Remove(const std::optional<QuibEnt>& ent) const { P().Remove(ent); }
    bool TryRemove(QuibEnt ent) const { return P().TryRemove(ent); }
    bool TryRemove(const std::optional<QuibEnt>& ent) const { return P().TryRemove(ent); }

    friend bool operator==(const IQuibCompGet&, const IQuibCompGet&) = default;

protected:
    Pool& P() const { return *_pool; }

    template <IsCompEntry...> friend class QuibFilterEach;

private:
    Pool* _pool;
};

} // namespace Quib
