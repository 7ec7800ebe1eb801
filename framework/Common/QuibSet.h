#pragma once

#include "framework/Common/Error.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quib {

namespace Detail {
[[noreturn]] void ThrowSetIndex(std::int32_t ptr, std::int32_t capacity);
[[noreturn]] void ThrowSetOverRelease(std::int32_t ptr);
} // namespace Detail

// Slot store: records handed out and taken back by integer handles, released slots reused
// last-released-first. Capacity starts at baseCapacity and doubles, and past LargeCapacity grows by a
// quarter: a big set holds room for a quarter more records than it needs at most, not twice as many.
// Records live in fixed-size chunks that never move, so a reference taken from Get stays valid while the
// set grows.
template <class T> class QuibSet {
public:
    QuibSet(std::int32_t baseCapacity, std::int32_t ptrsOffset)
        : _ptrsOffset(ptrsOffset), _capacity(baseCapacity < 1 ? 1 : baseCapacity),
          _releasedPtrs(static_cast<std::size_t>(_capacity)) {
        EnsurePhysical();
    }

    QuibSet(const QuibSet&) = delete;
    QuibSet& operator=(const QuibSet&) = delete;

    // Reserves a slot and returns its handle; the record keeps whatever it held (the caller initialises it).
    std::int32_t Add() {
        if (_releasedCount > 0) {
            --_releasedCount;
            return _releasedPtrs[static_cast<std::size_t>(_releasedCount)] + _ptrsOffset;
        }
        if (_entriesCount == _capacity) Grow();
        return _entriesCount++ + _ptrsOffset;
    }

    T& Get(std::int32_t ptr) { return View().Get(ptr); }
    const T& Get(std::int32_t ptr) const { return View().Get(ptr); }

    // What locating a slot needs, read in one go. Hot loops take it before their first branch so the
    // compiler can keep it in registers across iterations.
    class Slots {
    public:
        T& Get(std::int32_t ptr) const {
            const std::int32_t idx = ptr - _offset;
            if (static_cast<std::uint32_t>(idx) >= _capacity) [[unlikely]]
                Detail::ThrowSetIndex(ptr, static_cast<std::int32_t>(_capacity));
            const auto u = static_cast<std::uint32_t>(idx);
            return _chunks[u >> ChunkShift].get()[u & ChunkMask];
        }

    private:
        friend class QuibSet;
        Slots(const std::unique_ptr<T[]>* chunks, std::uint32_t capacity, std::int32_t offset)
            : _chunks(chunks), _capacity(capacity), _offset(offset) {}
        const std::unique_ptr<T[]>* _chunks;
        std::uint32_t _capacity;
        std::int32_t _offset;
    };

    Slots View() const { return Slots(_chunks.data(), static_cast<std::uint32_t>(_capacity), _ptrsOffset); }

    // For owners that keep the handles this set gave them (a component pool's id map): the storage as a
    // chunk table, and a slot located without the range check. Only for handles from Add, offset 0.
    const std::unique_ptr<T[]>* Chunks() const { return _chunks.data(); }
    static T& OwnedSlot(const std::unique_ptr<T[]>* chunks, std::int32_t ptr) {
        const auto u = static_cast<std::uint32_t>(ptr);
        return chunks[u >> ChunkShift].get()[u & ChunkMask];
    }

    // Releases the slot for reuse; the record is untouched. Releasing twice is not detected.
    void Remove(std::int32_t ptr) {
        const std::int32_t idx = ptr - _ptrsOffset;
        if (static_cast<std::uint32_t>(idx) >= static_cast<std::uint32_t>(_capacity)) [[unlikely]]
            Detail::ThrowSetIndex(ptr, _capacity);
        if (_releasedCount >= _capacity) [[unlikely]]
            Detail::ThrowSetOverRelease(ptr);
        _releasedPtrs[static_cast<std::size_t>(_releasedCount++)] = idx;
    }

    // Releases every slot at once; storage and records stay.
    void Clear() {
        _entriesCount = 0;
        _releasedCount = 0;
    }

    std::int32_t Capacity() const { return _capacity; }
    static constexpr std::int32_t LargeCapacity = 1 << 16;
    // Room for `count` records in all, so that adding up to them asks the heap for nothing (just that
    // room: not the next power of two).
    void Reserve(std::int32_t count) {
        if (count <= _capacity) return;
        if (count > MaxCapacity) [[unlikely]]
            Detail::ThrowSetIndex(count + _ptrsOffset, _capacity);
        _capacity = count;
        _releasedPtrs.reserve(static_cast<std::size_t>(_capacity));
        _releasedPtrs.resize(static_cast<std::size_t>(_capacity));
        EnsurePhysical();
    }
    std::int32_t EntriesCount() const { return _entriesCount; }
    std::int32_t ReleasedCount() const { return _releasedCount; }
    std::int32_t PtrsOffset() const { return _ptrsOffset; }

private:
    static constexpr std::int32_t MaxCapacity = 1 << 30;

    // About 16 KiB per chunk, a power of two of records so that locating a slot is a shift and a mask.
    static constexpr int ChunkShift =
        sizeof(T) >= 16384 ? 0 : std::bit_width(std::bit_floor(16384 / sizeof(T))) - 1;
    static constexpr std::uint32_t ChunkMask = (1u << ChunkShift) - 1;

    void Grow() {
        if (_capacity >= MaxCapacity) [[unlikely]]
            Detail::ThrowSetIndex(_capacity + _ptrsOffset, _capacity);
        _capacity =
            _capacity < LargeCapacity ? _capacity * 2 : std::min(MaxCapacity, _capacity + _capacity / 4);
        _releasedPtrs.reserve(static_cast<std::size_t>(_capacity)); // exactly, not rounded up to twice
        _releasedPtrs.resize(static_cast<std::size_t>(_capacity));
        EnsurePhysical();
    }

    void EnsurePhysical() {
        while ((static_cast<std::int64_t>(_chunks.size()) << ChunkShift) < _capacity)
            _chunks.push_back(std::make_unique<T[]>(std::size_t{1} << ChunkShift));
    }

    std::int32_t _ptrsOffset;
    std::int32_t _capacity;
    std::int32_t _entriesCount = 0;
    std::vector<std::int32_t> _releasedPtrs;
    std::int32_t _releasedCount = 0;
    std::vector<std::unique_ptr<T[]>> _chunks;
};

} // namespace Quib
