#pragma once

#include "framework/Pools/QuibPool.h"

namespace Quib {

// Next-frame signals: invisible in the frame they are written in, alive during exactly the next one.
template <IsNfSignalEntry T> class QuibNfSignalPool final : public QuibPool<T> {
public:
    // A new entry in its default state, queued for the next frame whatever iterations are open.
    T& AddNf() {
        QuibArrayHelper::ResizeOnDemand(_nextFramePtrs, _nextFrameCount);
        const std::int32_t entryPtr = this->Entries.Add();
        _nextFramePtrs[static_cast<std::size_t>(_nextFrameCount++)] = entryPtr;
        T& entry = this->Entries.Get(entryPtr);
        entry = T{};
        return entry;
    }

    void OnNextFrame() override {
        if (_nextFrameCount == 0) {
            this->Entries.Clear();
            this->AliveEntriesCount = 0;
            return;
        }
        for (std::int32_t i = 0; i < this->AliveEntriesCount; ++i)
            this->Entries.Remove(this->AliveEntriesPtrs[static_cast<std::size_t>(i)]);
        QuibArrayHelper::ResizeOnDemand(this->AliveEntriesPtrs, _nextFrameCount);
        std::copy_n(_nextFramePtrs.begin(), _nextFrameCount, this->AliveEntriesPtrs.begin());
        this->AliveEntriesCount = _nextFrameCount;
        _nextFrameCount = 0;
    }

    // Also drops what was written for the next frame.
    void Clear() override {
        QuibPool<T>::Clear();
        _nextFrameCount = 0;
    }

    std::int32_t NextFrameCount() const { return _nextFrameCount; }

private:
    std::vector<std::int32_t> _nextFramePtrs = std::vector<std::int32_t>(1);
    std::int32_t _nextFrameCount = 0;
};

} // namespace Quib
