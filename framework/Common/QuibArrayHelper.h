#pragma once

#include "framework/Common/Error.h"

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

private:
    static constexpr std::int32_t MaxIndex = 1 << 30;
    [[noreturn]] static void ThrowTooLarge(std::int32_t demandedIdx);
};

} // namespace Quib
