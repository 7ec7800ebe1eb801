#pragma once

#include "framework/Ecs/IQuibCompFull.h"
#include "framework/Ecs/IQuibCompGet.h"
#include "framework/Ecs/QuibCompPool.h"
#include "framework/Ecs/QuibEntities.h"
#include "framework/Ecs/QuibFilter.h"
#include "framework/Ecs/QuibFilterCore.h"

#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quib {

// The entity world: creates and destroys entities, owns one component pool per component type and the
// filter cores, and keeps the filters up to date as components come and go.
class QuibEcs {
public:
    QuibEcs();
    QuibEcs(const QuibEcs&) = delete;
    QuibEcs& operator=(const QuibEcs&) = delete;
    ~QuibEcs();

    QuibEnt CreateEnt() { return _entities.Create(); }
    // Room for `alive` entities alive at once (see QuibEntities::Reserve): pools' and filters' ReserveIds
    // made after it cover every id those entities take.
    void ReserveEnts(std::int32_t alive) { _entities.Reserve(alive); }
    bool IsEntAlive(QuibEnt ent) const { return _entities.IsAlive(ent); }
    // Destroys the entity and all its components; a handle that is not alive is ignored.
    void DestroyEnt(QuibEnt ent);
    // Removes every entity and component and empties every filter; handles taken before read as dead.
    void Clear();

    template <IsCompEntry T> IQuibCompGet<T> GetCompGetter() { return IQuibCompGet<T>(GetPool<T>()); }
    template <IsCompEntry T> IQuibCompFull<T> GetCompFull() { return IQuibCompFull<T>(GetPool<T>()); }

    // A filter object of class F bound to the core of F's include and exclude sets (made on first request).
    template <IsQuibFilter F> F GetFilter() {
        F filter;
        filter.Set(GetCore(F::IncList::Types(), F::ExcList::Types(), PoolsOf(typename F::IncList{}),
                           PoolsOf(typename F::ExcList{})));
        return filter;
    }

    std::int32_t AliveCount() const { return _entities.AliveCount(); }
    std::int32_t FilterCoresCount() const { return static_cast<std::int32_t>(_filtersCores.size()); }

private:
    template <IsCompEntry T> QuibCompPool<T>& GetPool() {
        const std::type_index type(typeid(T));
        if (auto it = _compTypeToPool.find(type); it != _compTypeToPool.end())
            return static_cast<QuibCompPool<T>&>(*it->second);
        auto pool = std::make_unique<QuibCompPool<T>>(_entities);
        QuibCompPool<T>& ref = *pool;
        _compTypeToPool.emplace(type, pool.get());
        _compPools.push_back(std::move(pool));
        return ref;
    }

    template <class... Ts> std::vector<IQuibCompPoolInternal*> PoolsOf(QuibTypeList<Ts...>) {
        return {static_cast<IQuibCompPoolInternal*>(&GetPool<Ts>())...};
    }

    using FilterKey = std::pair<std::vector<std::type_index>, std::vector<std::type_index>>;

    QuibFilterCore& GetCore(std::vector<std::type_index> inc, std::vector<std::type_index> exc,
                            std::vector<IQuibCompPoolInternal*> incPools,
                            std::vector<IQuibCompPoolInternal*> excPools);

    QuibEntities _entities;
    std::vector<std::unique_ptr<IQuibCompPoolInternal>> _compPools;
    std::unordered_map<std::type_index, IQuibCompPoolInternal*> _compTypeToPool;
    std::vector<std::unique_ptr<QuibFilterCore>> _filtersCores;
    std::map<FilterKey, QuibFilterCore*> _keyToFilterCore;
};

} // namespace Quib
