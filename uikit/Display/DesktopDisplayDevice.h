#pragma once

#include "uikit/Display/IDisplayDevice.h"

namespace Engine {
class App;
}

namespace KestroUiKit::Display {

// The desktop window as a device: no insets, the backend's DPI (0 when unknown), and the window's
// shape as its orientation; a square or wider window counts as landscape. The player resizes the
// window by hand, so automatic rotation is only remembered.
class DesktopDisplayDevice final : public IDisplayDevice {
public:
    explicit DesktopDisplayDevice(Engine::App& app) : _app(app) {}

    EDevicePlatform Platform() const override { return EDevicePlatform::Desktop; }
    float Dpi() const override;
    Engine::Rect SafeArea() const override;
    EScreenOrientation Orientation() const override;
    void SetLandscapeAutoRotation(bool on) override { _isAutoRotation = on; }
    bool IsLandscapeAutoRotation() const { return _isAutoRotation; }

    static EScreenOrientation OrientationOf(int width, int height) {
        return width >= height ? EScreenOrientation::LandscapeLeft : EScreenOrientation::Portrait;
    }

private:
    Engine::App& _app;
    bool _isAutoRotation = false;
};

} // namespace KestroUiKit::Display
