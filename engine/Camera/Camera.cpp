/*
 * Converts points between screen pixels, the normalised viewport and the world for an orthographic
 * camera. Screen conversions go through viewport coordinates, where (0, 0) is the bottom-left
 * corner and (1, 1) the top right. The orthographic size fixes the visible height, and the width
 * follows from the aspect of the viewport's pixel rect.
 */
#include "engine/Camera/Camera.h"

#include <algorithm>

namespace Engine {

void Camera::SetScreenSize(int width, int height) {
    _screenWidth = std::max(0, width);
    _screenHeight = std::max(0, height);
}

Rect Camera::PixelRect() const {
    const float w = static_cast<float>(_screenWidth);
    const float h = static_cast<float>(_screenHeight);
    return {_viewport.x * w, _viewport.y * h, _viewport.width * w, _viewport.height * h};
}

float Camera::Aspect() const {
    const Rect r = PixelRect();
    return r.width > 0 && r.height > 0 ? r.width / r.height : 1.0f;
}

Vec2 Camera::ViewportToWorld(Vec2 v) const {
    const float halfH = _orthographicSize;
    const float halfW = halfH * Aspect();
    // Maps 0..1 to -1..1 around the camera: with size 5 on a 1080x1920 screen halfW is 2.8125, so
    // v.x = 1 lands 2.8125 right of the centre.
    return {_position.x + (v.x * 2 - 1) * halfW, _position.y + (v.y * 2 - 1) * halfH};
}

Vec2 Camera::WorldToViewport(Vec2 w) const {
    const float halfH = _orthographicSize;
    const float halfW = halfH * Aspect();
    // A view without extent cannot be inverted, so every point maps to its middle.
    if (halfH == 0 || halfW == 0) return {0.5f, 0.5f};
    return {((w.x - _position.x) / halfW + 1) * 0.5f, ((w.y - _position.y) / halfH + 1) * 0.5f};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    const Rect r = PixelRect();
    const Vec2 v{r.width > 0 ? (screen.x - r.x) / r.width : 0.5f,
                 r.height > 0 ? (screen.y - r.y) / r.height : 0.5f};
    return {ViewportToWorld(v), _position.z + screen.z};
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    const Rect r = PixelRect();
    const Vec2 v = WorldToViewport(world.XY());
    return {r.x + v.x * r.width, r.y + v.y * r.height, world.z - _position.z};
}

Rect Camera::WorldRect() const {
    const float halfH = _orthographicSize;
    const float halfW = halfH * Aspect();
    return {_position.x - halfW, _position.y - halfH, halfW * 2, halfH * 2};
}

} // namespace Engine
