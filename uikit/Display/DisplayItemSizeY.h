#pragma once

#include "uikit/Display/DisplayItemSizeBase.h"

namespace KestroUiKit::Display {

// The height of the rectangle on its object, grown by the top or bottom inset.
class DisplayItemSizeY final : public Engine::ComponentOf<DisplayItemSizeY, DisplayItemSizeBase> {
public:
    void Align(float ratio, float canvasSafeOffsetTop, float canvasSafeOffsetBot) override;
};

} // namespace KestroUiKit::Display
