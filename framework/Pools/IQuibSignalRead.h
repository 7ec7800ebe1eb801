#pragma once

#include "framework/Pools/QuibSignalPool.h"

namespace Quib {

// Read access to a signal pool, as a system field. Default-constructed it is unbound and throws on use;
// injection (or the pools context's getters) binds it to the pool of T.
template <IsSignalEntry T> class IQuibSignalRead {
public:
    using Entry = T;
    using Pool = QuibSignalPool<T>;

    IQuibSignalRead() = default;
    explicit IQuibSignalRead(Pool& pool) : _pool(&pool) {}
    void Bind(Pool& pool) { _pool = &pool; }
    bool IsBound() const { return _pool != nullptr; }

    bool IsEmpty() const { return P().IsEmpty(); }
    std::int32_t Count() const { return P().Count(); }
    typename Pool::Enumerator GetEnumerator() const { return P().GetEnumerator(); }
    T& GetAny() const { return P().GetAny(); }
    template <class Comparison> void Sort(Comparison comp) const { P().Sort(comp); }
    // Consumes the signal of that iteration level (-1: the innermost) when the outermost iteration ends.
    void Remove(std::int32_t iteratorLevel = -1) const { P().Remove(iteratorLevel); }
    void RemoveAll() const { P().RemoveAll(); }

    typename Pool::Iterator begin() const { return P().begin(); }
    typename Pool::Iterator::Sentinel end() const { return {}; }

    friend bool operator==(const IQuibSignalRead&, const IQuibSignalRead&) = default;

private:
    Pool& P() const {
        if (!_pool) [[unlikely]]
            Detail::ThrowNotInjected("IQuibSignalRead", typeid(T));
        return *_pool;
    }
    Pool* _pool = nullptr;
};

template <class T> using SignalRead = IQuibSignalRead<T>;

} // namespace Quib
