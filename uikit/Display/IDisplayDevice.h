#pragma once

#include "engine/Math/Rect.h"

namespace KestroUiKit::Display {

enum class EScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };
enum class EDevicePlatform { Desktop, Android, IPhone };

constexpr bool IsLandscape(EScreenOrientation o) {
    return o == EScreenOrientation::LandscapeLeft || o == EScreenOrientation::LandscapeRight;
}

// What the display handler needs of the device besides the screen's size, which it reads from the
// main camera like every canvas does.
class IDisplayDevice {
public:
    virtual ~IDisplayDevice() = default;
    virtual EDevicePlatform Platform() const = 0;
    // Dots per inch; 0 when the device does not say.
    virtual float Dpi() const = 0;
    // In screen pixels, origin bottom-left.
    virtual Engine::Rect SafeArea() const = 0;
    virtual EScreenOrientation Orientation() const = 0;
    // Automatic rotation to landscape-left and landscape-right, both on or both off.
    virtual void SetLandscapeAutoRotation(bool on) = 0;
};

} // namespace KestroUiKit::Display
