/*
 * Answers every query afresh from the app's backend or current render target, so nothing is cached
 * across a window resize; a 1920 by 1080 target reads as LandscapeLeft.
 */
#include "uikit/Display/DesktopDisplayDevice.h"

#include "engine/App/App.h"

namespace KestroUiKit::Display {

float DesktopDisplayDevice::Dpi() const {
    return _app.Backend().Dpi();
}

Engine::Rect DesktopDisplayDevice::SafeArea() const {
    const Engine::RenderTarget t = _app.Target();
    return {0, 0, static_cast<float>(t.Width), static_cast<float>(t.Height)};
}

EScreenOrientation DesktopDisplayDevice::Orientation() const {
    const Engine::RenderTarget t = _app.Target();
    return OrientationOf(t.Width, t.Height);
}

} // namespace KestroUiKit::Display
