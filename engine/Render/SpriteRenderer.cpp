/*
 * Turns a sprite description into Painter calls. Art pixels become local units, the pivot places
 * the box around the object's origin, and the object's transform carries it into the world. Both
 * sprite colours are multiplied by the renderer's tint.
 */
#include "engine/Render/SpriteRenderer.h"

#include "engine/Render/Painter.h"
#include "engine/Scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

void SpriteRenderer::Draw(RenderContext& ctx) const {
    if (!_sprite) return;
    const Sprite& s = *_sprite;
    Affine2 model = Object().LocalToWorld();
    // Multiplied on the right, so the mirroring happens in local space, about the pivot and not
    // the box's centre.
    if (_flipX) model = model * Affine2{-1, 0, 0, 1, 0, 0};
    const float w = s.width / s.pixelsPerUnit;
    const float h = s.height / s.pixelsPerUnit;
    // A width of 100 at 100 pixels per unit with pivot.x 0.25 spans x from -0.25 to 0.75.
    const Vec2 min{-s.pivot.x * w, -s.pivot.y * h};
    const Vec2 max = min + Vec2{w, h};
    const Vec2 c = (min + max) * 0.5f;
    const float r = std::min(w, h) * 0.5f;
    const Color main = s.color * _color;
    const Color second = s.secondary * _color;
    Painter& p = ctx.painter;
    switch (s.shape) {
    case ESpriteShape::Quad:
        p.Quad(model, min, max, main);
        break;
    case ESpriteShape::Circle:
        p.Circle(model, c, r, main);
        break;
    case ESpriteShape::Ring:
        p.Ring(model, c, r, r * (1 - std::clamp(s.thickness, 0.0f, 1.0f)), main);
        break;
    case ESpriteShape::Diamond: {
        const Vec2 pts[4] = {{c.x, min.y}, {max.x, c.y}, {c.x, max.y}, {min.x, c.y}};
        p.Polygon(model, pts, main);
        break;
    }
    case ESpriteShape::DottedDisc: {
        // Body, a darker rim, then one dot per mark in a row below the centre.
        p.Circle(model, c, r, second);
        p.Circle(model, c, r * 0.82f, main);
        const int n = std::max(0, s.marks);
        const float dot = r * 0.12f;
        for (int i = 0; i < n; ++i) {
            // Centres the row: three marks sit at -3, 0 and 3 dot radii, two at -1.5 and 1.5.
            const float x = c.x + (static_cast<float>(i) - static_cast<float>(n - 1) * 0.5f) * dot * 3;
            p.Circle(model, {x, c.y - r * 0.45f}, dot, second, 12);
        }
        break;
    }
    }
}

} // namespace Engine
