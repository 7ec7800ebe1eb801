/*
 * Draws the UI shapes from polygons, quads, circles and rings, without textures. DrawGraphic reads
 * the object's rect, matrix and colours, then either draws a panel or circle that fills the rect,
 * or maps the [-1, 1] icon square onto the rect and hands over to Icon. Later calls paint over
 * earlier ones, so the order of the draw calls is part of each picture.
 */
#include "game/UI/Common/UiShape.h"

#include "engine/Render/Painter.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Game::UI::Common {
namespace {

using Engine::Affine2;
using Engine::Color;
using Engine::Painter;
using Engine::Rect;
using Engine::Vec2;

// Segments per corner arc. Six steps of 15 degrees need 7 points per corner, 28 in all, which is
// the size of the point array in RoundRect.
constexpr int CornerSteps = 6;

void RoundRect(Painter& p, const Affine2& m, Rect r, float radius, Color c) {
    // A corner cannot exceed half the shorter side: on a 100 by 40 rect a radius of 60 becomes 20,
    // and the short ends turn into half circles.
    radius = std::clamp(radius, 0.f, std::min(r.width, r.height) * 0.5f);
    if (radius <= 0.5f) {
        p.Quad(m, r.Min(), r.Max(), c);
        return;
    }
    // A rounded rectangle is convex: one polygon, no overlaps to darken translucent panels.
    std::array<Vec2, 4 * (CornerSteps + 1)> pts;
    // Listed in the order in which the loop sweeps its arcs: corner 0 covers -90 to 0 degrees at
    // right and low y, corner 1 covers 0 to 90 at right and high y, and so on. A different order
    // would make the outline cross itself.
    const std::array<Vec2, 4> centres = {
        Vec2{r.x + r.width - radius, r.y + radius}, Vec2{r.x + r.width - radius, r.y + r.height - radius},
        Vec2{r.x + radius, r.y + r.height - radius}, Vec2{r.x + radius, r.y + radius}};
    std::size_t n = 0;
    for (int corner = 0; corner < 4; ++corner) {
        const float start = -90.f + 90.f * static_cast<float>(corner);
        for (int i = 0; i <= CornerSteps; ++i) {
            const float a = (start + 90.f * static_cast<float>(i) / CornerSteps) * 3.14159265f / 180.f;
            pts[n++] = {centres[static_cast<std::size_t>(corner)].x + radius * std::cos(a),
                        centres[static_cast<std::size_t>(corner)].y + radius * std::sin(a)};
        }
    }
    p.Polygon(m, pts, c);
}

// Icons are drawn in a square of [-1, 1] on both axes.
void Box(Painter& p, const Affine2& m, Vec2 centre, float degrees, Vec2 half, Color c) {
    p.Quad(m * Affine2::Trs(centre, degrees, {1, 1}), {-half.x, -half.y}, {half.x, half.y}, c);
}

// The blade runs along +y and the hilt along -y; the whole sword turns about the origin, so two
// calls with opposite angles cross in the middle of the icon.
void Sword(Painter& p, const Affine2& m, float degrees, Color blade, Color hilt) {
    const Affine2 s = m * Affine2::Trs({}, degrees, {1, 1});
    const std::array<Vec2, 5> blade5 = {Vec2{-0.13f, -0.35f}, Vec2{0.13f, -0.35f}, Vec2{0.13f, 0.7f},
                                        Vec2{0, 0.95f}, Vec2{-0.13f, 0.7f}};
    p.Polygon(s, blade5, blade);
    Box(p, s, {0, -0.42f}, 0, {0.38f, 0.07f}, hilt);
    Box(p, s, {0, -0.7f}, 0, {0.07f, 0.22f}, hilt);
    p.Circle(s, {0, -0.95f}, 0.1f, hilt, 12);
}

void Star(Painter& p, const Affine2& m, Color c) {
    std::array<Vec2, 10> pts;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting at the top. Even indexes are the tips at radius 1,
        // odd ones the notches at 0.45.
        const float a = (90.f + 36.f * static_cast<float>(i)) * 3.14159265f / 180.f;
        const float r = i % 2 == 0 ? 1.f : 0.45f;
        pts[static_cast<std::size_t>(i)] = {r * std::cos(a), r * std::sin(a)};
    }
    // The star is not convex: a pentagon in the middle and a triangle per point.
    const std::array<Vec2, 5> inner = {pts[1], pts[3], pts[5], pts[7], pts[9]};
    p.Polygon(m, inner, c);
    for (int i = 0; i < 10; i += 2) {
        // Each tip joins the notches on either side: tip 0 takes points 9, 0 and 1. Adding 9
        // modulo 10 steps back without going negative, and i + 1 needs no wrap since i stops at 8.
        const std::array<Vec2, 3> tip = {pts[static_cast<std::size_t>((i + 9) % 10)],
                                         pts[static_cast<std::size_t>(i)],
                                         pts[static_cast<std::size_t>(i) + 1]};
        p.Polygon(m, tip, c);
    }
}

void Icon(Painter& p, const Affine2& m, EUiShape shape, Color c, Color d) {
    switch (shape) {
    case EUiShape::Coin:
        p.Circle(m, {}, 1, c);
        p.Ring(m, {}, 0.78f, 0.64f, d);
        Box(p, m, {}, 0, {0.12f, 0.38f}, d);
        break;
    case EUiShape::Sword:
        Sword(p, m, -45, c, d);
        break;
    case EUiShape::Swords:
        Sword(p, m, -40, c, d);
        Sword(p, m, 40, c, d);
        break;
    case EUiShape::Play: {
        const std::array<Vec2, 3> tri = {Vec2{-0.6f, -0.8f}, Vec2{0.85f, 0}, Vec2{-0.6f, 0.8f}};
        p.Polygon(m, tri, c);
        break;
    }
    case EUiShape::Back: {
        const std::array<Vec2, 3> head = {Vec2{-0.85f, 0}, Vec2{-0.05f, -0.75f}, Vec2{-0.05f, 0.75f}};
        p.Polygon(m, head, c);
        Box(p, m, {0.4f, 0}, 0, {0.45f, 0.2f}, c);
        break;
    }
    case EUiShape::Up: {
        const std::array<Vec2, 3> head = {Vec2{0, 0.9f}, Vec2{-0.75f, 0.05f}, Vec2{0.75f, 0.05f}};
        p.Polygon(m, head, c);
        Box(p, m, {0, -0.4f}, 0, {0.22f, 0.5f}, c);
        break;
    }
    case EUiShape::Bag:
        // The handle goes first so that the body covers its lower part: the ring reaches down to y
        // = -0.07, while the body's top is at 0.4. The lock below is layered the same way.
        p.Ring(m, {0, 0.35f}, 0.42f, 0.28f, d);
        RoundRect(p, m, {-0.75f, -0.85f, 1.5f, 1.25f}, 0.25f, c);
        break;
    case EUiShape::Lock:
        p.Ring(m, {0, 0.2f}, 0.5f, 0.34f, d);
        RoundRect(p, m, {-0.7f, -0.9f, 1.4f, 1.05f}, 0.15f, c);
        p.Circle(m, {0, -0.35f}, 0.14f, d, 12);
        break;
    case EUiShape::Clock:
        p.Circle(m, {}, 1, c);
        p.Ring(m, {}, 1, 0.85f, d);
        Box(p, m, {0, 0.25f}, 0, {0.07f, 0.35f}, d);
        Box(p, m, {0.2f, 0}, 0, {0.3f, 0.07f}, d);
        break;
    case EUiShape::Star:
        Star(p, m, c);
        break;
    // DrawGraphic draws these two itself, since they follow the rect's own proportions and not the
    // icon square.
    case EUiShape::RoundRect:
    case EUiShape::Circle:
        break;
    }
}

} // namespace

void UiShape::DrawGraphic(Engine::UiDrawContext& ctx) const {
    const Rect r = Engine::RectTransform::RectOf(Object());
    const Affine2 m = Engine::RectTransform::MatrixOf(Object());
    const Color c = DrawColor();
    // The secondary colour takes on the main colour's alpha, so fading the graphic fades its
    // outline and details too: 0.85 under a main alpha of 0.5 gives 0.425.
    const Color d = _secondary * Color{1, 1, 1, c.a};
    Painter& p = ctx.painter;
    switch (_shape) {
    case EUiShape::RoundRect:
        if (_outline > 0) {
            RoundRect(p, m, r, _radius, d);
            // The outline is what stays visible of the larger shape around this inset one.
            // Reducing the radius by the same width keeps the rim even round the corners: radius
            // 60 with outline 10 leaves an inner radius of 50.
            const Rect in{r.x + _outline, r.y + _outline, r.width - 2 * _outline, r.height - 2 * _outline};
            RoundRect(p, m, in, _radius - _outline, c);
        } else {
            RoundRect(p, m, r, _radius, c);
        }
        break;
    case EUiShape::Circle: {
        // Maps a unit circle onto the rect, so a rect that is not square gives an ellipse.
        const Affine2 round = m * Affine2::Trs(r.Center(), 0, {r.width * 0.5f, r.height * 0.5f});
        if (_outline > 0) {
            p.Circle(round, {}, 1, d);
            // In unit space 1 stands for half a side, so the outline width is doubled and divided
            // by the side: width 5 on a 100 by 100 rect gives an inner radius of 0.9. The lower
            // bound of 1 prevents a division by zero on an empty rect.
            p.Circle(round, {}, 1 - 2 * _outline / std::max(1.f, std::min(r.width, r.height)), c);
        } else {
            p.Circle(round, {}, 1, c);
        }
        break;
    }
    default: {
        // One scale for both axes keeps icons undistorted: a 300 by 170 rect gives 85, and the
        // icon sits centred with free room at the sides.
        const float half = std::min(r.width, r.height) * 0.5f;
        Icon(p, m * Affine2::Trs(r.Center(), 0, {half, half}), _shape, c, d);
        break;
    }
    }
}

} // namespace Game::UI::Common
