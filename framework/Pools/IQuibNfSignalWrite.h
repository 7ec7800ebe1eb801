#pragma once

#include "framework/Pools/QuibNfSignalPool.h"

namespace Quib {

// Write access to a next-frame signal pool, as a system field; unbound until injected.
template <IsNfSignalEntry T> class IQuibNfSignalWrite {
public:
    using Entry = T;
    using Pool = QuibNfSignalPool<T>;

    IQuibNfSignalWrite() = default;
    explicit IQuibNfSignalWrite(Pool& pool) : _pool(&pool) {}
    void Bind(Pool& pool) { _pool = &pool; }
    bool IsBound() const { return _pool != nullptr; }

    // A new signal in its default state, visible during exactly the next frame.
    T& AddNf() const { return P().AddNf(); }

    friend bool operator==(const IQuibNfSignalWrite&, const IQuibNfSignalWrite&) = default;

private:
    Pool& P() const {
        if (!_pool) [[unlikely]]
            Detail::ThrowNotInjected("IQuibNfSignalWrite", typeid(T));
        return *_pool;
    }
    Pool* _pool = nullptr;
};

template <class T> using NfSignalWrite = IQuibNfSignalWrite<T>;

} // namespace Quib
