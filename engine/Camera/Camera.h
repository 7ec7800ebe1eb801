#pragma once
#include "engine/Math/Rect.h"
#include "engine/Math/Vec3.h"

namespace Engine {

// The orthographic world camera. Screen coordinates are pixels with the origin at the
// bottom-left of the window; the viewport rect is normalised to the window.
class Camera {
public:
    Vec3 Position() const { return _position; }
    void SetPosition(Vec3 p) { _position = p; }
    // Half the visible height in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    Rect Viewport() const { return _viewport; }
    void SetViewport(Rect normalised) { _viewport = normalised; }
    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }
    void SetScreenSize(int width, int height);

    // The viewport in pixels.
    Rect PixelRect() const;
    // Width over height of the pixel rect (1 for an empty one).
    float Aspect() const;

    // z: the screen point's z is a distance in front of the camera, as world z offset.
    Vec3 ScreenToWorld(Vec3 screen) const;
    Vec3 WorldToScreen(Vec3 world) const;
    Vec2 ViewportToWorld(Vec2 viewport) const;
    Vec2 WorldToViewport(Vec2 world) const;
    // The visible world rectangle.
    Rect WorldRect() const;

private:
    Vec3 _position{0, 0, -10};
    float _orthographicSize = 5;
    Rect _viewport{0, 0, 1, 1};
    int _screenWidth = 1080;
    int _screenHeight = 1920;
};

} // namespace Engine
