/*
 * Sets the height part of the size delta anew from the blended size plus one inset, so repeated
 * fits do not add up; the width part is kept.
 */
#include "uikit/Display/DisplayItemSizeY.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Ui/RectTransform.h"

namespace KestroUiKit::Display {

void DisplayItemSizeY::Align(float ratio, float top, float bot) {
    auto* rt = Object().GetComponent<Engine::RectTransform>();
    if (!rt) return;
    const float size = SizeFor(ratio);
    rt->SetSizeDelta({rt->SizeDelta().x, size + (_isFromTop ? top : bot)});
}

} // namespace KestroUiKit::Display
