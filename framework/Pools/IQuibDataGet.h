/*
 * Forwards a system's calls to one data pool through a non-owning pointer, so copies of a bound
 * field act on the same entries. Binding must come before use, because P() throws while the
 * pointer is null. The methods are const since they leave the pointer alone, yet they can still
 * change the pool.
 */
#pragma once

#include "framework/Pools/QuibDataPool.h"

namespace Quib {

// Read, look-up and remove access to a data pool, as a system field; unbound until injected.
template <IsDataEntry T> class IQuibDataGet {
public:
    using Entry = T;
    using Pool = QuibDataPool<T>;

    IQuibDataGet() = default;
    explicit IQuibDataGet(Pool& pool) : _pool(&pool) {}
    void Bind(Pool& pool) { _pool = &pool; }
    bool IsBound() const { return _pool != nullptr; }

    bool IsEmpty() const { return P().IsEmpty(); }
    std::int32_t Count() const { return P().Count(); }
    typename Pool::Enumerator GetEnumerator() const { return P().GetEnumerator(); }
    QuibDataPtr GetPtr(std::int32_t iteratorLevel = -1) const { return P().GetPtr(iteratorLevel); }
    bool IsPtrValid(const QuibDataPtr& ptr) const { return P().IsPtrValid(ptr); }
    bool IsPtrValid(const std::optional<QuibDataPtr>& ptr) const { return P().IsPtrValid(ptr); }
    T& Get(const QuibDataPtr& ptr) const { return P().Get(ptr); }
    T& Get(const std::optional<QuibDataPtr>& ptr) const { return P().Get(ptr); }
    void Remove(std::int32_t iteratorLevel = -1) const { P().Remove(iteratorLevel); }
    // Outside an iteration the last alive entry fills the gap, so order is not kept: slots 4, 7, 9
    // without 4 become 9, 7.
    void Remove(const QuibDataPtr& ptr) const { P().Remove(ptr); }
    // Throws while an iteration is open. Slot generations survive, so old handles stay invalid.
    void RemoveAll() const { P().RemoveAll(); }
    T& GetAny() const { return P().GetAny(); }
    template <class Comparison> void Sort(Comparison comp) const { P().Sort(comp); }

    typename Pool::Iterator begin() const { return P().begin(); }
    typename Pool::Iterator::Sentinel end() const { return {}; }

    friend bool operator==(const IQuibDataGet&, const IQuibDataGet&) = default;

protected:
    Pool& P() const {
        if (!_pool) [[unlikely]]
            Detail::ThrowNotInjected("IQuibDataGet", typeid(T));
        return *_pool;
    }

private:
    Pool* _pool = nullptr;
};

template <class T> using DataGet = IQuibDataGet<T>;

} // namespace Quib
