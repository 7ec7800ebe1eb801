#pragma once

#include "uikit/Display/DisplayItemBase.h"

namespace KestroUiKit::Display {

// The main camera's orthographic size (the engine has one camera; the item may sit on any object).
class DisplayItemCamera final : public Engine::ComponentOf<DisplayItemCamera, DisplayItemBase> {
public:
    float _screenHeightForSizeA = DEFAULT_HEIGHT_A;
    float _sizeA = 5;
    float _screenHeightForSizeB = DEFAULT_HEIGHT_B;
    float _sizeB = 5;

    void Align(float ratio, float canvasSafeOffsetTop, float canvasSafeOffsetBot) override;
};

} // namespace KestroUiKit::Display
