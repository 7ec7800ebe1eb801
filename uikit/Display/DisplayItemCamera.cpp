/*
 * Blends the two sizes by aspect ratio and sets the result on the main camera; the insets play no
 * part.
 */
#include "uikit/Display/DisplayItemCamera.h"

#include "engine/Scene/Scene.h"

namespace KestroUiKit::Display {

void DisplayItemCamera::Align(float ratio, float, float) {
    const float t = GetRatioT(ratio, _screenHeightForSizeA, _screenHeightForSizeB);
    GetScene().MainCamera().SetOrthographicSize(Lerp(_sizeA, _sizeB, t));
}

} // namespace KestroUiKit::Display
