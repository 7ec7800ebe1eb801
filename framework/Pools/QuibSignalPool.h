#pragma once

#include "framework/Pools/QuibPool.h"

namespace Quib {

// Signals live until the end of the frame in which they were written.
template <IsSignalEntry T> class QuibSignalPool final : public QuibPool<T> {
public:
    void OnNextFrame() override { this->Clear(); }
};

} // namespace Quib
