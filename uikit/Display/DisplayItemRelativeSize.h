#pragma once

#include "uikit/Display/DisplayItemBase.h"

namespace KestroUiKit::Display {

// Moves the near edge (top or bottom) of the rectangle on its object and keeps the far one, so a
// panel grows towards the screen's edge; the inset always applies.
class DisplayItemRelativeSize final : public Engine::ComponentOf<DisplayItemRelativeSize, DisplayItemBase> {
public:
    bool _isFromTop = false;
    float _screenHeightForSizeA = DEFAULT_HEIGHT_A;
    float _sizeA = 0;
    float _screenHeightForSizeB = DEFAULT_HEIGHT_B;
    float _sizeB = 0;

    void Align(float ratio, float canvasSafeOffsetTop, float canvasSafeOffsetBot) override;
};

} // namespace KestroUiKit::Display
