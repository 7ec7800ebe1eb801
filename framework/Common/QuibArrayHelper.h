#pragma once

#include "framework/Common/Error.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace Quib {

// Grows side arrays so that a demanded index fits: to twice the demanded index, never shrinking.
class QuibArrayHelper {
public:
    template <class T> static void ResizeOnDemand(std::vector<T>& array, std::int32_t demandedIdx) {
        ResizeOnDemand(array, demandedIdx, T{});
    }

    template <class T>
    static void ResizeOnDemand(std::vector<T>& array, std::int32_t demandedIdx, const T& defaultVal) {
        if (demandedIdx < static_cast<std::int32_t>(array.size())) return;
        if (demandedIdx >= MaxIndex) [[unlikely]]
            ThrowTooLarge(demandedIdx);
        array.resize(static_cast<std::size_t>(demandedIdx) * 2, defaultVal);
    }

    // For arrays indexed by an id below `idLimit` (the ids handed out so far can reach no further):
    // as ResizeOnDemand, but never past the limit. An array over every entity id, grown for one high
    // id, would otherwise hold twice the ids there are.
    template <class T, class Alloc>
    static void ResizeForId(std::vector<T, Alloc>& array, std::int32_t id, const T& defaultVal,
                            std::int32_t idLimit) {
        if (id < static_cast<std::int32_t>(array.size())) return;
        if (id >= MaxIndex) [[unlikely]]
            ThrowTooLarge(id);
        const std::int64_t doubled = std::int64_t{id} * 2;
        const std::int64_t size = std::max<std::int64_t>(std::min<std::int64_t>(doubled, idLimit), id + 1);
        array.resize(static_cast<std::size_t>(size), defaultVal);
    }

private:
    static constexpr std::int32_t MaxIndex = 1 << 30;
    [[noreturn]] static void ThrowTooLarge(std::int32_t demandedIdx);
};

} // namespace Quib
