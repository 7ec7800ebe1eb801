#pragma once

#include "framework/Ecs/QuibFilterCore.h"
#include "framework/Ecs/QuibFilterEach.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <typeinfo>

namespace Quib {

// A filter object, as a system field: a view of the shared core for its type sets. Unbound until the
// world binds it (QuibEcs::GetFilter); two filters are equal when they read the same core.
class QuibFilterBase {
public:
    bool IsEmpty() const { return Core().IsEmpty(); }
    std::int32_t Count() const { return Core().Count(); }
    // See QuibFilterCore::MembersStamp.
    std::uint64_t MembersStamp() const { return Core().MembersStamp(); }
    // The first matching entity; "filter is empty" when there is none.
    QuibEnt GetAny() const { return Core().GetAny(); }
    bool TryGetAny(QuibEnt& ent) const { return Core().TryGetAny(ent); }
    // Room in the shared core (see QuibFilterCore::Reserve and ReserveIds).
    void Reserve(std::int32_t count) const { Core().Reserve(count); }
    void Reserve(std::int32_t count, std::int32_t loopChanges) const { Core().Reserve(count, loopChanges); }
    void ReserveIds() const { Core().ReserveIds(); }

    QuibFilterCore::Enumerator GetEnumerator() const { return Core().GetEnumerator(); }
    QuibFilterCore::Iterator begin() const { return QuibFilterCore::Iterator(Core().GetEnumerator()); }
    QuibFilterCore::Iterator::Sentinel end() const { return {}; }
    // Members with their components from included pools: `for (auto [e, pos] : filter.Each(positions))`.
    template <IsCompEntry... T> QuibFilterEach<T...> Each(const IQuibCompGet<T>&... comps) const {
        return QuibFilterEach<T...>(Core(), comps...);
    }

    void Set(QuibFilterCore& core) { _core = &core; }
    bool IsBound() const { return _core != nullptr; }
    const QuibFilterCore* CorePtr() const { return _core; }

    friend bool operator==(const QuibFilterBase& a, const QuibFilterBase& b) { return a._core == b._core; }
    std::size_t Hash() const { return std::hash<const QuibFilterCore*>{}(_core); }

protected:
    explicit QuibFilterBase(const std::type_info& type) : _type(&type) {}

private:
    QuibFilterCore& Core() const {
        if (!_core) [[unlikely]]
            ThrowNotInjected(*_type);
        return *_core;
    }
    [[noreturn]] static void ThrowNotInjected(const std::type_info& type);

    QuibFilterCore* _core = nullptr;
    const std::type_info* _type;
};

} // namespace Quib
