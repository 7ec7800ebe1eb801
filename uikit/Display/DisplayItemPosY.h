#pragma once

#include "uikit/Display/DisplayItemBase.h"

namespace KestroUiKit::Display {

// The vertical anchored position of the rectangle on its object, kept clear of the top or bottom inset.
class DisplayItemPosY final : public Engine::ComponentOf<DisplayItemPosY, DisplayItemBase> {
public:
    bool _isFromTop = false;
    bool _isIgnoreSafeArea = false;
    float _screenHeightForPosA = DEFAULT_HEIGHT_A;
    float _posA = 0;
    float _screenHeightForPosB = DEFAULT_HEIGHT_B;
    float _posB = 0;

    void Align(float ratio, float canvasSafeOffsetTop, float canvasSafeOffsetBot) override;
};

} // namespace KestroUiKit::Display
