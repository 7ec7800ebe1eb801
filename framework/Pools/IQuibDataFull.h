#pragma once

#include "framework/Pools/IQuibDataGet.h"

namespace Quib {

// Full access to a data pool (also adds), as a system field; unbound until injected.
template <IsDataEntry T> class IQuibDataFull : public IQuibDataGet<T> {
public:
    using typename IQuibDataGet<T>::Pool;

    IQuibDataFull() = default;
    explicit IQuibDataFull(Pool& pool) : IQuibDataGet<T>(pool) {}

    // The plain add, also during an iteration (the entry gets its handle when it becomes alive).
    T& Add() const { return this->P().Add(); }
    // Adds and hands out the new entry's handle; not during an iteration.
    T& Add(QuibDataPtr& ptr) const { return this->P().Add(ptr); }

    friend bool operator==(const IQuibDataFull&, const IQuibDataFull&) = default;
};

template <class T> using DataFull = IQuibDataFull<T>;

} // namespace Quib
