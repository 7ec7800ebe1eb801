#include "uikit/Display/DisplayItemScale.h"

#include "engine/Scene/SceneObject.h"

namespace KestroUiKit::Display {

void DisplayItemScale::Align(float ratio, float top, float bot) {
    // The aspect ratio of the area between the insets, for a canvas 1080 units wide.
    if (!_isIgnoreSafeArea && ratio > 0) {
        const float h = REFERENCE_WIDTH / ratio - (top + bot);
        if (h > 0) ratio = REFERENCE_WIDTH / h;
    }
    const float t = GetRatioT(ratio, _screenHeightForScaleA, _screenHeightForScaleB);
    Object().SetLocalScale({Lerp(_scaleA.x, _scaleB.x, t), Lerp(_scaleA.y, _scaleB.y, t), 0});
}

} // namespace KestroUiKit::Display
