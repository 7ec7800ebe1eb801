#pragma once

#include "framework/Pools/QuibDataPtr.h"
#include "framework/Pools/QuibPool.h"

#include <optional>
#include <typeindex>

namespace Quib {

// Long-lived records addressed by generational handles; entries survive the frame end.
// The generation belongs to the entry slot and counts every time the slot becomes alive, never reset, so a
// stale handle can never validate against a later entry of the same slot.
template <IsDataEntry T> class QuibDataPool final : public QuibPool<T> {
public:
    using QuibPool<T>::Add;
    using QuibPool<T>::Remove;

    QuibDataPool() { this->AliveHooks = true; }

    // Adds an entry that is alive at once and hands out its handle; not while iterating (it would have none).
    T& Add(QuibDataPtr& ptr) {
        if (this->GoingIteratorsCount > 0) [[unlikely]]
            Detail::ThrowDataAddIterating();
        T& entry = QuibPool<T>::Add();
        ptr = PtrOf(this->AliveEntriesPtrs[static_cast<std::size_t>(this->AliveEntriesCount - 1)]);
        return entry;
    }

    // The handle of the entry on which the iteration of that level stands (-1: the innermost).
    QuibDataPtr GetPtr(std::int32_t iteratorLevel = -1) const {
        const std::int32_t level = this->CheckedLevel(iteratorLevel);
        return PtrOf(this->AliveEntriesPtrs[static_cast<std::size_t>(this->CheckedCursor(level))]);
    }

    bool IsPtrValid(const QuibDataPtr& ptr) const {
        if (ptr.DataType != std::type_index(typeid(T))) return false;
        if (ptr.EntryPtr < 0) [[unlikely]]
            Detail::ThrowPtrOutOfRange(ptr.EntryPtr);
        if (ptr.EntryPtr >= static_cast<std::int32_t>(_slotAlive.size())) return false;
        const auto slot = static_cast<std::size_t>(ptr.EntryPtr);
        return _slotAlive[slot] != 0 && _slotGen[slot] == ptr.Gen;
    }

    bool IsPtrValid(const std::optional<QuibDataPtr>& ptr) const { return ptr && IsPtrValid(*ptr); }

    T& Get(const QuibDataPtr& ptr) {
        if (!IsPtrValid(ptr)) [[unlikely]]
            Detail::ThrowPtrInvalid();
        return this->Entries.Get(ptr.EntryPtr);
    }

    T& Get(const std::optional<QuibDataPtr>& ptr) {
        if (!ptr) [[unlikely]]
            Detail::ThrowPtrNull();
        return Get(*ptr);
    }

    // Removes the entry now, or when the outermost iteration ends; an invalid handle is ignored.
    void Remove(const QuibDataPtr& ptr) {
        if (IsPtrValid(ptr)) this->RemoveSafe(ptr.EntryPtr);
    }

    void Clear() override {
        QuibPool<T>::Clear();
        std::fill(_slotAlive.begin(), _slotAlive.end(), std::uint8_t{0});
    }

protected:
    void OnAliveEntryAdded(std::int32_t entryPtr) override {
        QuibArrayHelper::ResizeOnDemand(_slotGen, entryPtr);
        QuibArrayHelper::ResizeOnDemand(_slotAlive, entryPtr);
        ++_slotGen[static_cast<std::size_t>(entryPtr)];
        _slotAlive[static_cast<std::size_t>(entryPtr)] = 1;
    }

    void OnAliveEntryRemoved(std::int32_t entryPtr) override {
        _slotAlive[static_cast<std::size_t>(entryPtr)] = 0;
    }

private:
    QuibDataPtr PtrOf(std::int32_t entryPtr) const {
        return QuibDataPtr{std::type_index(typeid(T)), _slotGen[static_cast<std::size_t>(entryPtr)],
                           entryPtr};
    }

    std::vector<std::int32_t> _slotGen = std::vector<std::int32_t>(1);
    std::vector<std::uint8_t> _slotAlive = std::vector<std::uint8_t>(1);
};

} // namespace Quib
