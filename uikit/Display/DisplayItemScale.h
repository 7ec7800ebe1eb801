#pragma once

#include "engine/Math/Vec2.h"
#include "uikit/Display/DisplayItemBase.h"

namespace KestroUiKit::Display {

// The local scale of its object; unless told to ignore the insets, it fits the area left between them.
class DisplayItemScale final : public Engine::ComponentOf<DisplayItemScale, DisplayItemBase> {
public:
    bool _isIgnoreSafeArea = false;
    float _screenHeightForScaleA = DEFAULT_HEIGHT_A;
    Engine::Vec2 _scaleA{1, 1};
    float _screenHeightForScaleB = DEFAULT_HEIGHT_B;
    Engine::Vec2 _scaleB{1, 1};

    void Align(float ratio, float canvasSafeOffsetTop, float canvasSafeOffsetBot) override;
};

} // namespace KestroUiKit::Display
