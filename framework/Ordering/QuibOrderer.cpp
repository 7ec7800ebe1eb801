/*
 * Turns a list of systems into a run order that respects signal flow, explicit hints and priority
 * bands. Order fills one Cache in steps: signal writers become prevs of readers, Before and After
 * hints add edges, and band hints then spread along those edges to unbanded systems. TpSort places
 * the positive bands, the unbanded systems and the negative bands in turn, keeping its visit marks
 * between calls so that a system lands once. Edges must be complete before bands spread, and bands
 * before sorting starts.
 */
#include "framework/Ordering/QuibOrderer.h"

#include "framework/Common/Error.h"
#include "framework/Common/TypeNames.h"
#include "framework/Ordering/QuibOrdererSortingException.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace Quib {
namespace {

using Type = std::type_index;
// Ordered set: insertion order kept, duplicates ignored. Sets here hold a few dozen systems at most.
using TypeSet = std::vector<Type>;

bool Contains(const TypeSet& set, Type type) {
    return std::find(set.begin(), set.end(), type) != set.end();
}

void AddUnique(TypeSet& set, Type type) {
    if (!Contains(set, type)) set.push_back(type);
}

// Map that walks in insertion order, so every walk that shapes the output is deterministic.
template <class V> class OrderedMap {
public:
    // The reference lasts only until another new key is added, since the vector may move its items
    // when it grows.
    V& operator[](Type key) {
        auto found = _index.find(key);
        if (found != _index.end()) return _items[found->second].second;
        _index.emplace(key, _items.size());
        return _items.emplace_back(key, V{}).second;
    }
    const V* Find(Type key) const {
        auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_items[found->second].second;
    }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::vector<std::pair<Type, V>> _items;
    std::unordered_map<Type, std::size_t> _index;
};

// Lets PrevsOf, NextsOf and BandOf return a reference when there is no entry, so callers can loop
// without a null test.
const TypeSet kEmpty;

// Working state of one Order call.
class Cache {
public:
    void AddSystemSignalRead(Type system, Type signal) {
        AddUnique(_systemToReadSignals[system], signal);
        AddUnique(_signalToReadSystems[signal], system);
    }
    void AddSystemSignalWrite(Type system, Type signal) {
        AddUnique(_systemToWriteSignals[system], signal);
        AddUnique(_signalToWriteSystems[signal], system);
    }
    const TypeSet* TryGetSignalsThatSystemRead(Type system) const {
        return _systemToReadSignals.Find(system);
    }
    const TypeSet* TryGetSystemsThatWriteSignal(Type signal) const {
        return _signalToWriteSystems.Find(signal);
    }

    // prevs must not be one of this cache's own prev or next sets, which adding edges can move
    // during the loop.
    void AddSystemsDependency(const TypeSet& prevs, Type next) {
        for (Type prev : prevs)
            AddSystemsDependency(prev, next);
    }
    // Each edge is stored in both directions: the sort walks prevs, while after-all bands spread
    // along nexts.
    void AddSystemsDependency(Type prev, Type next) {
        AddUnique(_systemToPrevSystems[next], prev);
        AddUnique(_systemToNextSystems[prev], next);
    }

    const TypeSet& PrevsOf(Type system) const {
        const TypeSet* prevs = _systemToPrevSystems.Find(system);
        return prevs ? *prevs : kEmpty;
    }
    const TypeSet& NextsOf(Type system) const {
        const TypeSet* nexts = _systemToNextSystems.Find(system);
        return nexts ? *nexts : kEmpty;
    }
    const OrderedMap<TypeSet>& GetSystemToPrevSystemsMap() const { return _systemToPrevSystems; }

    // Priority 0 means no band. A later call replaces an earlier one: AfterAll(0) then
    // BeforeAll(1) files the system under -1, then moves it to 2.
    void SetSystemPriority(Type system, int priority) {
        const int old = GetSystemPriority(system);
        if (old != 0) {
            TypeSet& band = _priorityToSystems[old];
            // The find must succeed, as erasing end() is undefined; it does because
            // _systemToPriority and the bands change together, only in this method.
            band.erase(std::find(band.begin(), band.end(), system));
        }
        _systemToPriority[system] = priority;
        if (priority != 0) AddUnique(_priorityToSystems[priority], system);
    }
    int GetSystemPriority(Type system) const {
        const int* priority = _systemToPriority.Find(system);
        return priority ? *priority : 0;
    }

    // Band priorities from the highest to the lowest.
    std::vector<int> GetSortedPriorities() const {
        std::vector<int> priorities;
        for (auto it = _priorityToSystems.rbegin(); it != _priorityToSystems.rend(); ++it)
            priorities.push_back(it->first);
        return priorities;
    }
    const TypeSet& BandOf(int priority) const {
        auto found = _priorityToSystems.find(priority);
        return found == _priorityToSystems.end() ? kEmpty : found->second;
    }

    // Every system reachable through prevs (or nexts), transitively, each once, the start excluded.
    TypeSet EnumerateAllPrevSystems(Type system) const { return Reach(system, &Cache::PrevsOf); }
    TypeSet EnumerateAllNextSystems(Type system) const { return Reach(system, &Cache::NextsOf); }

private:
    // Depth-first walk; step picks the direction. If S has the prevs A and B, and A has the prev
    // C, the result is A, C, B. Marking start as seen leaves it out even when a cycle leads back
    // to it, and the seen set ends the walk on cyclic graphs, which the optional checks may not
    // have ruled out.
    TypeSet Reach(Type start, const TypeSet& (Cache::*step)(Type) const) const {
        TypeSet reached;
        std::unordered_set<Type> seen{start};
        std::vector<Type> stack;
        auto pushStep = [&](Type from) {
            const TypeSet& next = (this->*step)(from);
            // Pushed backwards so that the stack pops them in listed order.
            for (auto it = next.rbegin(); it != next.rend(); ++it)
                stack.push_back(*it);
        };
        pushStep(start);
        while (!stack.empty()) {
            const Type current = stack.back();
            stack.pop_back();
            if (!seen.insert(current).second) continue;
            reached.push_back(current);
            pushStep(current);
        }
        return reached;
    }

    OrderedMap<TypeSet> _systemToReadSignals;
    OrderedMap<TypeSet> _signalToReadSystems;
    OrderedMap<TypeSet> _systemToWriteSignals;
    OrderedMap<TypeSet> _signalToWriteSystems;
    OrderedMap<TypeSet> _systemToPrevSystems;
    OrderedMap<TypeSet> _systemToNextSystems;
    OrderedMap<int> _systemToPriority;
    std::map<int, TypeSet> _priorityToSystems;
};

// Null means the catalog has no entry: the system then adds no signals or hints of its own, yet is
// still sorted.
const QuibSystemDesc* Describe(const QuibSystemCatalog& catalog, Type system) {
    auto found = catalog.find(system);
    return found == catalog.end() ? nullptr : &found->second;
}

// Only plain signal fields create edges; other recorded kinds are passed over. A system that both
// reads and writes one signal becomes its own prev, which the sort rejects as a cycle.
void AddDependenciesFromSignals(Cache& cache, std::span<const Type> systems,
                                const QuibSystemCatalog& catalog) {
    for (Type system : systems) {
        const QuibSystemDesc* desc = Describe(catalog, system);
        if (!desc) continue;
        for (const QuibFieldDesc& field : desc->Fields) {
            if (field.Kind == QuibFieldDesc::EKind::SignalRead) cache.AddSystemSignalRead(system, field.Type);
            if (field.Kind == QuibFieldDesc::EKind::SignalWrite)
                cache.AddSystemSignalWrite(system, field.Type);
        }
    }
    // A second pass, because a writer may stand after its reader in the list and must be
    // registered before the lookup.
    for (Type reader : systems) {
        const TypeSet* reads = cache.TryGetSignalsThatSystemRead(reader);
        if (!reads) continue;
        for (Type signal : *reads) {
            if (const TypeSet* writers = cache.TryGetSystemsThatWriteSignal(signal))
                cache.AddSystemsDependency(*writers, reader);
        }
    }
}

// Returns the classes that hints name, in order of first mention, for those not in the list.
TypeSet AddDirectBeforeAfterDependencies(Cache& cache, std::span<const Type> systems,
                                         const QuibSystemCatalog& catalog) {
    TypeSet named;
    for (Type system : systems) {
        const QuibSystemDesc* desc = Describe(catalog, system);
        if (!desc) continue;
        for (const auto& hint : desc->Hints) {
            // After(X) on S gives the edge X to S, Before(X) the edge S to X. If X is not listed,
            // its own fields and hints are not read.
            if (hint.Kind == QuibOrderHints::EKind::After) {
                cache.AddSystemsDependency(hint.Other, system);
                AddUnique(named, hint.Other);
            } else if (hint.Kind == QuibOrderHints::EKind::Before) {
                cache.AddSystemsDependency(system, hint.Other);
                AddUnique(named, hint.Other);
            }
        }
    }
    std::erase_if(
        named, [&](Type type) { return std::find(systems.begin(), systems.end(), type) != systems.end(); });
    return named;
}

void SplitIntoPriorities(Cache& cache, std::span<const Type> systems, const QuibSystemCatalog& catalog) {
    for (Type system : systems) {
        const QuibSystemDesc* desc = Describe(catalog, system);
        if (!desc) continue;
        // Priorities are shifted by one to keep 0 for unbanded systems: BeforeAll(0) becomes 1,
        // BeforeAll(2) becomes 3 and AfterAll(0) becomes -1. Bands run from high to low, so
        // BeforeAll(2) precedes BeforeAll(0). Of several band hints on one system, the last holds.
        for (const auto& hint : desc->Hints) {
            if (hint.Kind == QuibOrderHints::EKind::AfterAll)
                cache.SetSystemPriority(system, -(hint.Priority + 1));
            if (hint.Kind == QuibOrderHints::EKind::BeforeAll)
                cache.SetSystemPriority(system, hint.Priority + 1);
        }
    }

    // Bands as they stand now, highest first; propagation moves only unbanded systems.
    std::vector<std::pair<int, TypeSet>> bands;
    // Copies, because the calls below append to the live bands and could move their storage.
    // Systems added on the way need no turn of their own, since each walk is transitive.
    for (int priority : cache.GetSortedPriorities())
        bands.emplace_back(priority, cache.BandOf(priority));

    for (const auto& [priority, band] : bands) {
        for (Type system : band) {
            if (priority > 0) {
                for (Type prev : cache.EnumerateAllPrevSystems(system)) {
                    // A prev must not run in a later band. For a system at 3, an unbanded prev
                    // moves to 3, one at 5 stays and one at 1 throws. Going from the highest band
                    // down gives a prev shared by bands 3 and 1 the value 3, which satisfies both.
                    const int own = cache.GetSystemPriority(prev);
                    if (own == 0) {
                        cache.SetSystemPriority(prev, priority);
                    } else if (own < priority) {
                        throw Error(fmt::format("system {0} should go before {1} (priority: {2}),",
                                                FullNameOf(prev), FullNameOf(system), priority) +
                                    fmt::format(" but {0} specifies priority {1}", FullNameOf(prev), own));
                    }
                }
            } else {
                // After-all bands run from -1 down, so a next may sit in this band or a later one only.
                for (Type next : cache.EnumerateAllNextSystems(system)) {
                    const int own = cache.GetSystemPriority(next);
                    if (own == 0) {
                        cache.SetSystemPriority(next, priority);
                    } else if (own > priority) {
                        throw Error(fmt::format("system {0} should go after {1} (priority: {2}),",
                                                FullNameOf(next), FullNameOf(system), priority) +
                                    fmt::format(" but {0} specifies priority {1}", FullNameOf(next), own));
                    }
                }
            }
        }
    }
}

// Returns the cycle, in run direction, or nothing; `clean` holds systems known to reach no cycle.
std::optional<TypeSet> RecFindCycle(const Cache& cache, Type current, TypeSet& path,
                                    std::unordered_set<Type>& clean) {
    // Meeting a system already on the path closes the cycle; it is put first and each caller on
    // the way back appends itself. With A and B as each other's prev, a walk from A returns A, B,
    // A.
    if (Contains(path, current)) return TypeSet{current};
    if (clean.contains(current)) return std::nullopt;
    path.push_back(current);
    for (Type prev : cache.PrevsOf(current)) {
        if (auto cycle = RecFindCycle(cache, prev, path, clean)) {
            cycle->push_back(current);
            return cycle;
        }
    }
    // Only a system whose prevs were searched to the end without a cycle is marked, so later walks
    // can stop at it.
    path.pop_back();
    clean.insert(current);
    return std::nullopt;
}

void ThrowOnCyclic(const Cache& cache, std::span<const Type> items, std::optional<int> priority) {
    // Covers the whole map, not just items, and comes first: the walk below would report a
    // self-edge as an ordinary cycle instead of setting SelfCyclicItem.
    for (const auto& [system, prevs] : cache.GetSystemToPrevSystemsMap()) {
        if (Contains(prevs, system)) {
            QuibOrdererSortingException error;
            error.SelfCyclicItem = system;
            error.SystemsPriority = priority;
            throw error;
        }
    }
    std::unordered_set<Type> clean;
    for (Type item : items) {
        TypeSet path;
        if (auto cycle = RecFindCycle(cache, item, path, clean)) {
            QuibOrdererSortingException error;
            error.Cycle = std::move(*cycle);
            error.SystemsPriority = priority;
            throw error;
        }
    }
}

// Depth-first post-order: every system lands after all of its prevs, whatever their band.
class TpSort {
public:
    explicit TpSort(const Cache& cache) : _cache(cache) {}

    void Sort(int priority, std::span<const Type> items) {
        for (Type item : items) {
            if (!Rec(item)) {
                // Rec only tells that there is a cycle; this second walk names it. The plain error
                // below serves if it finds none.
                ThrowOnCyclic(_cache, items, priority);
                QuibOrdererSortingException error;
                error.SystemsPriority = priority;
                throw error;
            }
        }
    }

    // Throws if a prev landed later than its next; a prev missing from the result is passed over.
    // It must run before TakeResult, which moves the list out.
    void ThrowOnFinalCheck() const {
        std::unordered_map<Type, std::size_t> position;
        for (std::size_t i = 0; i < _result.size(); ++i)
            position.emplace(_result[i], i);
        for (std::size_t i = 0; i < _result.size(); ++i) {
            for (Type prev : _cache.PrevsOf(_result[i])) {
                auto found = position.find(prev);
                if (found == position.end() || found->second <= i) continue;
                QuibOrdererSortingException error;
                error.Desc = "final check";
                error.SystemsPriority = 0;
                error.IssuePrevItem = prev;
                error.IssueNextItem = _result[i];
                error.IssueOrder = _result;
                throw error;
            }
        }
    }

    std::vector<Type> TakeResult() { return std::move(_result); }

private:
    enum class EVisit { InProgress, Done };

    bool Rec(Type item) {
        auto found = _visit.find(item);
        // Done means already placed, perhaps with an earlier band. InProgress means the walk came
        // back to a system still waiting for its prevs, which is a cycle.
        if (found != _visit.end()) return found->second == EVisit::Done;
        _visit.emplace(item, EVisit::InProgress);
        for (Type prev : _cache.PrevsOf(item)) {
            if (!Rec(prev)) return false;
        }
        _visit[item] = EVisit::Done;
        _result.push_back(item);
        return true;
    }

    const Cache& _cache;
    std::unordered_map<Type, EVisit> _visit;
    std::vector<Type> _result;
};

} // namespace

std::vector<std::type_index> QuibOrderer::Order(std::span<const std::type_index> systems,
                                                const QuibSystemCatalog& catalog, bool isVerboseSanitizing) {
    if (systems.size() <= 1) return {systems.begin(), systems.end()};

    Cache cache;
    AddDependenciesFromSignals(cache, systems, catalog);
    // Run before the hints are added, so a cycle reported here comes from signals alone. With the
    // checks off, a cycle that reaches the sort is still caught there, and the error carries the
    // band's priority.
    if (isVerboseSanitizing) ThrowOnCyclic(cache, systems, std::nullopt);
    const TypeSet named = AddDirectBeforeAfterDependencies(cache, systems, catalog);
    if (isVerboseSanitizing) ThrowOnCyclic(cache, systems, std::nullopt);
    SplitIntoPriorities(cache, systems, catalog);

    TpSort sort(cache);
    const std::vector<int> priorities = cache.GetSortedPriorities();
    for (int priority : priorities) {
        if (priority > 0) sort.Sort(priority, cache.BandOf(priority));
    }
    // Collected after banding, since spreading may have moved a system without a band hint into a
    // band.
    TypeSet unbanded;
    for (Type system : systems) {
        if (cache.GetSystemPriority(system) == 0) AddUnique(unbanded, system);
    }
    // A class that only a hint names still belongs in the result, after the listed ones.
    for (Type system : named) {
        if (cache.GetSystemPriority(system) == 0) AddUnique(unbanded, system);
    }
    sort.Sort(0, unbanded);
    for (int priority : priorities) {
        if (priority < 0) sort.Sort(priority, cache.BandOf(priority));
    }
    sort.ThrowOnFinalCheck();
    return sort.TakeResult();
}

} // namespace Quib
