#pragma once

#include "uikit/Display/DisplayItemSizeBase.h"

namespace KestroUiKit::Display {

// Moves the near edge (top or bottom) of the rectangle on its object and keeps the far one, so a
// panel grows towards the screen's edge; the inset always applies.
class DisplayItemRelativeSize final
    : public Engine::ComponentOf<DisplayItemRelativeSize, DisplayItemSizeBase> {
public:
    void Align(float ratio, float canvasSafeOffsetTop, float canvasSafeOffsetBot) override;
};

} // namespace KestroUiKit::Display
