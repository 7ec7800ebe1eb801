/*
 * Keeps the entity store, the component pools and the filter cores in step. Destroying an entity
 * or clearing the world goes through all three, and GetCore hands out one shared core for each
 * distinct pair of include and exclude sets.
 */
#include "framework/Ecs/QuibEcs.h"

#include <algorithm>

namespace Quib {

QuibEcs::QuibEcs() : _entities(16) {}

QuibEcs::~QuibEcs() = default;

void QuibEcs::DestroyEnt(QuibEnt ent) {
    if (!_entities.IsAlive(ent)) return;
    for (const auto& pool : _compPools)
        if (pool->HasComp(ent)) pool->RemoveWithoutCb(ent);
    // Each core is told once, whether or not it lists the entity: one without it ignores the call,
    // and one being iterated queues the removal.
    for (const auto& core : _filtersCores)
        core->OnIncCompRemovedOrExcAdded(ent);
    _entities.Destroy(ent);
}

void QuibEcs::Clear() {
    _entities.Clear();
    for (const auto& pool : _compPools)
        pool->Clear();
    for (const auto& core : _filtersCores)
        core->Clear();
}

QuibFilterCore& QuibEcs::GetCore(std::vector<std::type_index> inc, std::vector<std::type_index> exc,
                                 std::vector<IQuibCompPoolInternal*> incPools,
                                 std::vector<IQuibCompPoolInternal*> excPools) {
    // Keyed by the sorted type sets themselves: declaration order does not matter, and two different sets
    // never share a core.
    auto byType = [](const IQuibCompPoolInternal* a, const IQuibCompPoolInternal* b) {
        return a->Type() < b->Type();
    };
    std::sort(inc.begin(), inc.end());
    std::sort(exc.begin(), exc.end());
    // Repeated types collapse too, so an include list of A, B, A shares the core of A, B.
    inc.erase(std::unique(inc.begin(), inc.end()), inc.end());
    exc.erase(std::unique(exc.begin(), exc.end()), exc.end());
    FilterKey key{std::move(inc), std::move(exc)};
    if (auto it = _keyToFilterCore.find(key); it != _keyToFilterCore.end()) return *it->second;

    std::sort(incPools.begin(), incPools.end(), byType);
    std::sort(excPools.begin(), excPools.end(), byType);
    incPools.erase(std::unique(incPools.begin(), incPools.end()), incPools.end());
    excPools.erase(std::unique(excPools.begin(), excPools.end()), excPools.end());
    // The pool lists are copied, not moved, because the loops below still need them to register
    // the core.
    auto core = std::make_unique<QuibFilterCore>(_entities, incPools, excPools);
    QuibFilterCore& ref = *core;
    // The map and the pools refer to the core by address, which stays the same when this vector
    // grows, since it owns cores through pointers.
    _filtersCores.push_back(std::move(core));
    _keyToFilterCore.emplace(std::move(key), &ref);
    for (IQuibCompPoolInternal* pool : incPools)
        pool->AddIncCore(ref);
    for (IQuibCompPoolInternal* pool : excPools)
        pool->AddExcCore(ref);
    return ref;
}

} // namespace Quib
