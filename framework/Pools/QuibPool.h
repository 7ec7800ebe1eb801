#pragma once

#include "framework/Common/QuibArrayHelper.h"
#include "framework/Common/QuibSet.h"
#include "framework/Ecs/QuibEntryKinds.h"
#include "framework/Pools/IQuibPoolInternal.h"
#include "framework/Pools/QuibPoolErrors.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace Quib {

// Store under every signal and data pool: entries by value in stable slots, a dense list of alive slots,
// and nested iterations. While any iteration is open, adds and removes are queued and applied in call
// order when the outermost one closes, so a loop never sees its own adds nor loses the entry it stands on.
template <IsEntry T> class QuibPool : public IQuibPoolInternal {
public:
    // One open iteration (a level). Move-only; closes its level when disposed or destroyed, so a loop left
    // by break, return or an exception does not leave the pool iterating.
    class Enumerator {
    public:
        Enumerator(QuibPool& owner, std::int32_t level)
            : _owner(&owner), _aliveCount(owner.AliveEntriesCount), _level(level) {}
        Enumerator(Enumerator&& other) noexcept
            : _owner(std::exchange(other._owner, nullptr)), _aliveCount(other._aliveCount),
              _level(other._level) {}
        Enumerator& operator=(Enumerator&&) = delete;
        Enumerator(const Enumerator&) = delete;
        Enumerator& operator=(const Enumerator&) = delete;
        ~Enumerator() { Dispose(); }

        bool MoveNext() {
            if (!_owner) [[unlikely]]
                Detail::ThrowDisposed();
            std::int32_t& cursor = _owner->IteratorCursorByLevel[static_cast<std::size_t>(_level)];
            if (cursor < _aliveCount) ++cursor;
            return cursor < _aliveCount;
        }

        T& Current() const {
            if (!_owner) [[unlikely]]
                Detail::ThrowDisposed();
            return _owner->EntryAtLevel(_level);
        }

        void Dispose() {
            if (_owner) std::exchange(_owner, nullptr)->OnEnumeratorEnd();
        }

        std::int32_t Level() const { return _level; }

    private:
        QuibPool* _owner;
        std::int32_t _aliveCount;
        std::int32_t _level;
    };

    // Range-for support: `for (T& e : pool)` opens a level for the loop and closes it at the loop's end.
    class Iterator {
    public:
        explicit Iterator(Enumerator e) : _e(std::move(e)) { Step(); }
        T& operator*() const { return *_current; }
        Iterator& operator++() {
            Step();
            return *this;
        }
        struct Sentinel {};
        friend bool operator!=(const Iterator& it, Sentinel) { return it._has; }
        friend bool operator==(const Iterator& it, Sentinel) { return !it._has; }

    private:
        void Step() {
            _has = _e.MoveNext();
            _current = _has ? &_e.Current() : nullptr;
        }
        Enumerator _e;
        bool _has = false;
        T* _current = nullptr;
    };

    QuibPool() = default;
    QuibPool(const QuibPool&) = delete;
    QuibPool& operator=(const QuibPool&) = delete;

    std::int32_t Count() const { return AliveEntriesCount; }
    // Room for `count` alive entries, so that adding up to them outside an iteration asks the heap for
    // nothing.
    void Reserve(std::int32_t count) {
        Entries.Reserve(count);
        if (count > static_cast<std::int32_t>(AliveEntriesPtrs.size()))
            AliveEntriesPtrs.resize(static_cast<std::size_t>(count));
    }
    bool IsEmpty() const { return AliveEntriesCount == 0; }

    // A new entry in its default state; alive at once, or when the outermost open iteration ends.
    T& Add() {
        const std::int32_t entryPtr = Entries.Add();
        if (GoingIteratorsCount > 0)
            AddDelayedOp(true, entryPtr);
        else
            AddUnsafe(entryPtr);
        T& entry = Entries.Get(entryPtr);
        entry = T{};
        return entry;
    }

    // Queues the removal of the entry on which the iteration of that level stands (-1: the innermost).
    void Remove(std::int32_t iteratorLevel = -1) {
        const std::int32_t level = CheckedLevel(iteratorLevel);
        AddDelayedOp(false, AliveEntriesPtrs[static_cast<std::size_t>(CheckedCursor(level))]);
    }

    void RemoveAll() {
        if (GoingIteratorsCount > 0) [[unlikely]]
            Detail::ThrowRemoveAllIterating();
        Clear();
    }

    // The first alive entry (not the current entry of an open iteration).
    T& GetAny() {
        if (AliveEntriesCount == 0) [[unlikely]]
            Detail::ThrowSignalEmpty();
        return Entries.Get(AliveEntriesPtrs[0]);
    }

    // Reorders the alive list by comp(a, b) (negative, zero or positive); entries do not move.
    template <class Comparison> void Sort(Comparison comp) {
        if (GoingIteratorsCount > 0) [[unlikely]]
            Detail::ThrowSortIterating();
        std::sort(AliveEntriesPtrs.begin(), AliveEntriesPtrs.begin() + AliveEntriesCount,
                  [&](std::int32_t a, std::int32_t b) {
                      return comp(std::as_const(Entries.Get(a)), std::as_const(Entries.Get(b))) < 0;
                  });
    }

    // Frame-end step: entries stay here; the pool kinds replace it.
    void OnNextFrame() override {}

    // Empties the pool and drops the queue; the framework clears only while no iteration is open.
    void Clear() override {
        Entries.Clear();
        AliveEntriesCount = 0;
        _delayedOpsCount = 0;
    }

    Enumerator GetEnumerator() {
        const std::int32_t level = GoingIteratorsCount;
        if (level == static_cast<std::int32_t>(IteratorCursorByLevel.size()))
            IteratorCursorByLevel.resize(IteratorCursorByLevel.size() * 2);
        ++GoingIteratorsCount;
        IteratorCursorByLevel[static_cast<std::size_t>(level)] = -1;
        return Enumerator(*this, level);
    }

    Iterator begin() { return Iterator(GetEnumerator()); }
    typename Iterator::Sentinel end() { return {}; }

    std::int32_t OpenIterations() const { return GoingIteratorsCount; }
    std::int32_t IterationLevels() const { return static_cast<std::int32_t>(IteratorCursorByLevel.size()); }

protected:
    // Hooks run only for kinds that set AliveHooks (the data pool), sparing the others a virtual call per
    // add.
    virtual void OnAliveEntryAdded(std::int32_t /*entryPtr*/) {}
    virtual void OnAliveEntryRemoved(std::int32_t /*entryPtr*/) {}
    bool AliveHooks = false;

    // Removes a slot now, or queues the removal while iterating.
    void RemoveSafe(std::int32_t entryPtr) {
        if (GoingIteratorsCount > 0)
            AddDelayedOp(false, entryPtr);
        else
            RemoveUnsafe(entryPtr);
    }

    // -1 names the innermost open iteration; anything else must be an open level.
    std::int32_t CheckedLevel(std::int32_t iteratorLevel) const {
        const std::int32_t level = iteratorLevel == -1 ? GoingIteratorsCount - 1 : iteratorLevel;
        if (level < 0 || level >= GoingIteratorsCount) [[unlikely]]
            Detail::ThrowLevel(GoingIteratorsCount - 1, iteratorLevel);
        return level;
    }

    // The cursor of an open level, which must stand on an entry (after a MoveNext that returned true).
    std::int32_t CheckedCursor(std::int32_t level) const {
        const std::int32_t cursor = IteratorCursorByLevel[static_cast<std::size_t>(level)];
        if (cursor < 0 || cursor >= AliveEntriesCount) [[unlikely]]
            Detail::ThrowNotOnEntry(level);
        return cursor;
    }

    T& EntryAtLevel(std::int32_t level) {
        return Entries.Get(AliveEntriesPtrs[static_cast<std::size_t>(CheckedCursor(level))]);
    }

    QuibSet<T> Entries{2, 0};
    std::vector<std::int32_t> AliveEntriesPtrs = std::vector<std::int32_t>(1);
    std::int32_t AliveEntriesCount = 0;
    std::vector<std::int32_t> IteratorCursorByLevel = std::vector<std::int32_t>(1);
    std::int32_t GoingIteratorsCount = 0;

private:
    struct DelayedOp {
        bool IsAdd = false;
        std::int32_t EntryPtr = 0;
    };

    void AddUnsafe(std::int32_t entryPtr) {
        QuibArrayHelper::ResizeOnDemand(AliveEntriesPtrs, AliveEntriesCount);
        AliveEntriesPtrs[static_cast<std::size_t>(AliveEntriesCount++)] = entryPtr;
        if (AliveHooks) OnAliveEntryAdded(entryPtr);
    }

    void RemoveUnsafe(std::int32_t entryPtr) {
        for (std::int32_t i = 0; i < AliveEntriesCount; ++i) {
            if (AliveEntriesPtrs[static_cast<std::size_t>(i)] != entryPtr) continue;
            --AliveEntriesCount;
            AliveEntriesPtrs[static_cast<std::size_t>(i)] =
                AliveEntriesPtrs[static_cast<std::size_t>(AliveEntriesCount)];
            Entries.Remove(entryPtr);
            if (AliveHooks) OnAliveEntryRemoved(entryPtr);
            return;
        }
    }

    void AddDelayedOp(bool isAdd, std::int32_t entryPtr) {
        QuibArrayHelper::ResizeOnDemand(_delayedOps, _delayedOpsCount);
        _delayedOps[static_cast<std::size_t>(_delayedOpsCount++)] = DelayedOp{isAdd, entryPtr};
    }

    void ApplyDelayedOps() {
        for (std::int32_t i = 0; i < _delayedOpsCount; ++i) {
            const DelayedOp op = _delayedOps[static_cast<std::size_t>(i)];
            if (op.IsAdd)
                AddUnsafe(op.EntryPtr);
            else
                RemoveUnsafe(op.EntryPtr);
        }
        _delayedOpsCount = 0;
    }

    void OnEnumeratorEnd() {
        if (GoingIteratorsCount > 0) --GoingIteratorsCount;
        if (GoingIteratorsCount == 0) ApplyDelayedOps();
    }

    std::vector<DelayedOp> _delayedOps = std::vector<DelayedOp>(1);
    std::int32_t _delayedOpsCount = 0;
};

} // namespace Quib
