#pragma once

#include "framework/Pools/IQuibDataFull.h"
#include "framework/Pools/IQuibDataGet.h"
#include "framework/Pools/IQuibNfSignalRead.h"
#include "framework/Pools/IQuibNfSignalWrite.h"
#include "framework/Pools/IQuibPoolInternal.h"
#include "framework/Pools/IQuibSignalRead.h"
#include "framework/Pools/IQuibSignalWrite.h"

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Quib {

// Registry of the signal, next-frame signal and data pools of one ECS context: one pool per entry type,
// made on the first request whichever access is asked for. Lookups happen at start-up only; handles keep
// the pool they were given.
class QuibPoolsContext {
public:
    QuibPoolsContext() = default;
    QuibPoolsContext(const QuibPoolsContext&) = delete;
    QuibPoolsContext& operator=(const QuibPoolsContext&) = delete;

    template <IsSignalEntry T> void Get(IQuibSignalRead<T>& read) { read = GetSignalRead<T>(); }
    template <IsSignalEntry T> void Get(IQuibSignalWrite<T>& write) { write = GetSignalWrite<T>(); }
    template <IsNfSignalEntry T> void Get(IQuibNfSignalRead<T>& read) { read = GetNfSignalRead<T>(); }
    template <IsNfSignalEntry T> void Get(IQuibNfSignalWrite<T>& write) { write = GetNfSignalWrite<T>(); }
    template <IsDataEntry T> void Get(IQuibDataGet<T>& getter) { getter = GetDataGetter<T>(); }
    template <IsDataEntry T> void Get(IQuibDataFull<T>& full) { full = GetDataFull<T>(); }

    template <IsSignalEntry T> IQuibSignalRead<T> GetSignalRead() {
        return IQuibSignalRead<T>(PoolOf<QuibSignalPool<T>, T>());
    }
    template <IsSignalEntry T> IQuibSignalWrite<T> GetSignalWrite() {
        return IQuibSignalWrite<T>(PoolOf<QuibSignalPool<T>, T>());
    }
    template <IsNfSignalEntry T> IQuibNfSignalRead<T> GetNfSignalRead() {
        return IQuibNfSignalRead<T>(PoolOf<QuibNfSignalPool<T>, T>());
    }
    template <IsNfSignalEntry T> IQuibNfSignalWrite<T> GetNfSignalWrite() {
        return IQuibNfSignalWrite<T>(PoolOf<QuibNfSignalPool<T>, T>());
    }
    template <IsDataEntry T> IQuibDataGet<T> GetDataGetter() {
        return IQuibDataGet<T>(PoolOf<QuibDataPool<T>, T>());
    }
    template <IsDataEntry T> IQuibDataFull<T> GetDataFull() {
        return IQuibDataFull<T>(PoolOf<QuibDataPool<T>, T>());
    }

    // Frame-end step on every pool, in creation order.
    void OnNextFrame();
    // Empties every pool, in creation order; the pools stay registered, so handed-out handles stay good.
    void Clear();

    std::int32_t PoolsCount() const { return static_cast<std::int32_t>(_all.size()); }

private:
    template <class PoolKind, class T> PoolKind& PoolOf() {
        const std::type_index type(typeid(T));
        auto it = _map.find(type);
        if (it == _map.end()) return AddPool(type, std::make_unique<PoolKind>());
        auto* pool = dynamic_cast<PoolKind*>(it->second);
        if (!pool) [[unlikely]]
            ThrowOtherKind(type);
        return *pool;
    }

    template <class PoolKind> PoolKind& AddPool(std::type_index type, std::unique_ptr<PoolKind> pool) {
        PoolKind& ref = *pool;
        _map.emplace(type, pool.get());
        _all.push_back(std::move(pool));
        return ref;
    }

    [[noreturn]] static void ThrowOtherKind(std::type_index type);

    std::unordered_map<std::type_index, IQuibPoolInternal*> _map;
    std::vector<std::unique_ptr<IQuibPoolInternal>> _all;
};

} // namespace Quib
