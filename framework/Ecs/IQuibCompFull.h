#pragma once

#include "framework/Ecs/IQuibCompGet.h"

namespace Quib {

// Full access to the components of one type (also adds), as a system field; unbound until injected.
template <class T> class IQuibCompFull : public IQuibCompGet<T> {
public:
    using typename IQuibCompGet<T>::Pool;

    IQuibCompFull() = default;
    explicit IQuibCompFull(Pool& pool) : IQuibCompGet<T>(pool) {}

    T& Add(QuibEnt ent) const { return this->P().Add(ent); }
    T& Add(const std::optional<QuibEnt>& ent) const { return this->P().Add(ent); }
    T& AddOrGet(QuibEnt ent) const { return this->P().AddOrGet(ent); }
    // See QuibCompPool::Reserve and ReserveIds.
    void Reserve(std::int32_t count) const { this->P().Reserve(count); }
    void ReserveIds() const { this->P().ReserveIds(); }
    T& AddOrGet(const std::optional<QuibEnt>& ent) const { return this->P().AddOrGet(ent); }

    friend bool operator==(const IQuibCompFull&, const IQuibCompFull&) = default;
};

} // namespace Quib
