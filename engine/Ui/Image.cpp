/*
 * Draws the sprite's shape through the painter, using the rect and matrix of the object's
 * RectTransform, then lays the material's flare band over it.
 */
#include "engine/Ui/Image.h"

#include "engine/Render/Painter.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Ui/RectTransform.h"

#include <algorithm>

namespace Engine {

Material& Image::OwnMaterial() {
    // Images that shared the old material keep it unchanged. Each call makes another copy, so a
    // reference from an earlier call should not be kept.
    _material = _material ? std::make_shared<Material>(*_material) : std::make_shared<Material>();
    return *_material;
}

void Image::DrawGraphic(UiDrawContext& ctx) const {
    const Rect r = RectTransform::RectOf(Object());
    const Affine2 m = RectTransform::MatrixOf(Object());
    const Color c = DrawColor() * (_sprite ? _sprite->color : Color::White());
    const Vec2 center = r.Center();
    Painter& p = ctx.painter;
    const ESpriteShape shape = _sprite ? _sprite->shape : ESpriteShape::Quad;
    // Round shapes are drawn as a unit circle stretched over the rect.
    const Affine2 round = m * Affine2::Trs(center, 0, {r.width * 0.5f, r.height * 0.5f});
    switch (shape) {
    case ESpriteShape::Quad:
        p.Quad(m, r.Min(), r.Max(), c);
        break;
    case ESpriteShape::Circle:
    case ESpriteShape::DottedDisc:
        p.Circle(round, {}, 1, c);
        break;
    case ESpriteShape::Ring:
        // The inner radius is what the thickness leaves: 0.25 gives 0.75. This case needs a
        // sprite, and without one the shape is Quad.
        p.Ring(round, {}, 1, 1 - std::clamp(_sprite->thickness, 0.0f, 1.0f), c);
        break;
    case ESpriteShape::Diamond: {
        const Vec2 pts[4] = {
            {center.x, r.y}, {r.x + r.width, center.y}, {center.x, r.y + r.height}, {r.x, center.y}};
        p.Polygon(m, pts, c);
        break;
    }
    }
    if (_material) {
        const std::optional<float> flare = _material->GetFloat("_FlarePosition");
        // At exactly 0 or 1 there is no band.
        if (flare && *flare > 0 && *flare < 1) {
            const float x = r.x + r.width * *flare;
            // The band is 12% of the width: on a rect from 0 to 200, a flare of 0.5 covers 88 to
            // 112.
            const float half = r.width * 0.06f;
            p.Quad(m, {x - half, r.y}, {x + half, r.y + r.height}, Color::White().WithAlpha(0.45f * c.a));
        }
    }
}

} // namespace Engine
