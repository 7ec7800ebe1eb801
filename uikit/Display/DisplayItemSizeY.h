#pragma once

#include "uikit/Display/DisplayItemBase.h"

namespace KestroUiKit::Display {

// The height of the rectangle on its object, grown by the top or bottom inset.
class DisplayItemSizeY final : public Engine::ComponentOf<DisplayItemSizeY, DisplayItemBase> {
public:
    bool _isFromTop = false;
    float _screenHeightForSizeA = DEFAULT_HEIGHT_A;
    float _sizeA = 0;
    float _screenHeightForSizeB = DEFAULT_HEIGHT_B;
    float _sizeB = 0;

    void Align(float ratio, float canvasSafeOffsetTop, float canvasSafeOffsetBot) override;
};

} // namespace KestroUiKit::Display
