#pragma once

namespace Quib {

// What the pools context drives on every pool: the frame-end step and the clearing.
class IQuibPoolInternal {
public:
    virtual ~IQuibPoolInternal() = default;
    virtual void OnNextFrame() = 0;
    virtual void Clear() = 0;
};

} // namespace Quib
