#pragma once

#include "engine/Scene/Component.h"

namespace KestroUiKit::Display {

// A scene value fitted to the screen's shape: each item interpolates one value between two
// reference screens, A and B, given by their heights at a width of 1080 pixels.
class DisplayItemBase : public Engine::Component {
public:
    static constexpr float REFERENCE_WIDTH = 1080;
    static constexpr float DEFAULT_HEIGHT_A = 1920;
    static constexpr float DEFAULT_HEIGHT_B = 2400;

    // `ratio` is the main camera's width over height; the insets are in canvas units, never negative.
    virtual void Align(float ratio, float canvasSafeOffsetTop, float canvasSafeOffsetBot) = 0;

    // 0 on screen A's shape, 1 on B's, linear in the aspect ratio between them (not clamped here).
    // Equal reference heights give 0: there is nothing to interpolate.
    static float GetRatioT(float ratio, float screenHeightA, float screenHeightB);

protected:
    DisplayItemBase() = default;
    DisplayItemBase(const DisplayItemBase&) = default;

    static float Lerp(float a, float b, float t);
};

} // namespace KestroUiKit::Display
