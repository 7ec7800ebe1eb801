/*
 * Shows a system the next-frame signals that are alive now, through a non-owning pointer to their
 * pool. Signals written during this frame are neither counted nor iterated until the pool's
 * OnNextFrame makes them alive.
 */
#pragma once

#include "framework/Pools/QuibNfSignalPool.h"

namespace Quib {

// Read access to a next-frame signal pool, as a system field; unbound until injected.
template <IsNfSignalEntry T> class IQuibNfSignalRead {
public:
    using Entry = T;
    using Pool = QuibNfSignalPool<T>;

    IQuibNfSignalRead() = default;
    explicit IQuibNfSignalRead(Pool& pool) : _pool(&pool) {}
    void Bind(Pool& pool) { _pool = &pool; }
    bool IsBound() const { return _pool != nullptr; }

    bool IsEmpty() const { return P().IsEmpty(); }
    std::int32_t Count() const { return P().Count(); }
    typename Pool::Enumerator GetEnumerator() const { return P().GetEnumerator(); }
    T& GetAny() const { return P().GetAny(); }
    // Needs an open iteration standing on a signal; the signal stays counted until the outermost
    // iteration ends.
    void Remove(std::int32_t iteratorLevel = -1) const { P().Remove(iteratorLevel); }
    // Also drops signals already queued for the next frame, since the pool's Clear resets that
    // queue too.
    void RemoveAll() const { P().RemoveAll(); }

    typename Pool::Iterator begin() const { return P().begin(); }
    typename Pool::Iterator::Sentinel end() const { return {}; }

    friend bool operator==(const IQuibNfSignalRead&, const IQuibNfSignalRead&) = default;

private:
    Pool& P() const {
        if (!_pool) [[unlikely]]
            Detail::ThrowNotInjected("IQuibNfSignalRead", typeid(T));
        return *_pool;
    }
    Pool* _pool = nullptr;
};

template <class T> using NfSignalRead = IQuibNfSignalRead<T>;

} // namespace Quib
