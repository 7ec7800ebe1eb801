#pragma once

#include "uikit/Display/DisplayItemBase.h"

namespace KestroUiKit::Display {

// What the size items share: a size between the two reference screens, grown from the top or the
// bottom. Each item applies it to its rectangle its own way.
class DisplayItemSizeBase : public DisplayItemBase {
public:
    bool _isFromTop = false;
    float _screenHeightForSizeA = DEFAULT_HEIGHT_A;
    float _sizeA = 0;
    float _screenHeightForSizeB = DEFAULT_HEIGHT_B;
    float _sizeB = 0;

protected:
    DisplayItemSizeBase() = default;
    DisplayItemSizeBase(const DisplayItemSizeBase&) = default;

    // The size on a screen of that width over height.
    float SizeFor(float ratio) const {
        return Lerp(_sizeA, _sizeB, GetRatioT(ratio, _screenHeightForSizeA, _screenHeightForSizeB));
    }
};

} // namespace KestroUiKit::Display
