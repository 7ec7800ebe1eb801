#pragma once

#include "framework/Pools/QuibSignalPool.h"

namespace Quib {

// Write access to a signal pool, as a system field; unbound until injected.
template <IsSignalEntry T> class IQuibSignalWrite {
public:
    using Entry = T;
    using Pool = QuibSignalPool<T>;

    IQuibSignalWrite() = default;
    explicit IQuibSignalWrite(Pool& pool) : _pool(&pool) {}
    void Bind(Pool& pool) { _pool = &pool; }
    bool IsBound() const { return _pool != nullptr; }

    // A new signal in its default state; fill it right away.
    T& Add() const { return P().Add(); }
    // Room for `count` signals in a frame (see QuibPool::Reserve).
    void Reserve(std::int32_t count) const { P().Reserve(count); }

    friend bool operator==(const IQuibSignalWrite&, const IQuibSignalWrite&) = default;

private:
    Pool& P() const {
        if (!_pool) [[unlikely]]
            Detail::ThrowNotInjected("IQuibSignalWrite", typeid(T));
        return *_pool;
    }
    Pool* _pool = nullptr;
};

template <class T> using SignalWrite = IQuibSignalWrite<T>;

} // namespace Quib
