#pragma once

#include "framework/Common/Error.h"

#include <array>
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
// last-released-first. Capacity starts at baseCapacity and doubles; records live in blocks that never move,
// so a reference taken from Get stays valid while the set grows.
template <class T> class QuibSet {
public:
    QuibSet(std::int32_t baseCapacity, std::int32_t ptrsOffset)
        : _ptrsOffset(ptrsOffset), _capacity(baseCapacity < 1 ? 1 : baseCapacity),
          _releasedPtrs(static_cast<std::size_t>(_capacity)),
          _baseShift(std::bit_width(std::bit_ceil(static_cast<std::uint32_t>(_capacity))) - 1) {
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

    T& Get(std::int32_t ptr) { return *Locate(ptr); }
    const T& Get(std::int32_t ptr) const { return *Locate(ptr); }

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
    std::int32_t EntriesCount() const { return _entriesCount; }
    std::int32_t ReleasedCount() const { return _releasedCount; }
    std::int32_t PtrsOffset() const { return _ptrsOffset; }

private:
    static constexpr std::int32_t MaxCapacity = 1 << 30;

    T* Locate(std::int32_t ptr) const {
        const std::int32_t idx = ptr - _ptrsOffset;
        if (static_cast<std::uint32_t>(idx) >= static_cast<std::uint32_t>(_capacity)) [[unlikely]]
            Detail::ThrowSetIndex(ptr, _capacity);
        // Block b holds B << b records starting at B * (2^b - 1), with B the first block's size.
        const std::uint32_t j = static_cast<std::uint32_t>(idx) + (1u << _baseShift);
        const int msb = std::bit_width(j) - 1;
        return _blocks[static_cast<std::size_t>(msb - _baseShift)].get() + (j - (1u << msb));
    }

    void Grow() {
        if (_capacity >= MaxCapacity) [[unlikely]]
            Detail::ThrowSetIndex(_capacity + _ptrsOffset, _capacity);
        _capacity *= 2;
        _releasedPtrs.resize(static_cast<std::size_t>(_capacity));
        EnsurePhysical();
    }

    void EnsurePhysical() {
        while (_physical < static_cast<std::int64_t>(_capacity)) {
            const std::size_t size = std::size_t{1} << (_baseShift + _blockCount);
            _blocks[static_cast<std::size_t>(_blockCount++)] = std::make_unique<T[]>(size);
            _physical += static_cast<std::int64_t>(size);
        }
    }

    std::int32_t _ptrsOffset;
    std::int32_t _capacity;
    std::int32_t _entriesCount = 0;
    std::vector<std::int32_t> _releasedPtrs;
    std::int32_t _releasedCount = 0;
    int _baseShift;
    int _blockCount = 0;
    std::int64_t _physical = 0;
    std::array<std::unique_ptr<T[]>, 32> _blocks;
};

} // namespace Quib
