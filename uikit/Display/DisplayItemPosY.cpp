/*
 * Blends the two positions by aspect ratio, shifts the result inward by one inset and leaves the
 * horizontal position alone.
 */
#include "uikit/Display/DisplayItemPosY.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Ui/RectTransform.h"

namespace KestroUiKit::Display {

void DisplayItemPosY::Align(float ratio, float top, float bot) {
    auto* rt = Object().GetComponent<Engine::RectTransform>();
    if (!rt) return;
    float p = Lerp(_posA, _posB, GetRatioT(ratio, _screenHeightForPosA, _screenHeightForPosB));
    // With an inset of 100, -50 from the top becomes -150, and 50 from the bottom becomes 150.
    if (!_isIgnoreSafeArea) p = _isFromTop ? p - top : p + bot;
    rt->SetAnchoredPosition({rt->AnchoredPosition().x, p});
}

} // namespace KestroUiKit::Display
