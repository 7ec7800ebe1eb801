/*
 * Works out a UI object's rectangle and its matrix to the screen by recursing up the parent chain
 * on each call; nothing is cached, so a changed anchor or parent shows at the next query. A root
 * canvas ends the climb with its own rect and matrix, and an object without a parent falls back on
 * the main camera's screen size. The corners, the bounds and the hit test are built on those two
 * results.
 */
#include "engine/Ui/RectTransform.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Canvas.h"

#include <algorithm>

namespace Engine {
namespace {

const Canvas* RootCanvasOn(const SceneObject& o) {
    const Canvas* c = o.GetComponent<Canvas>();
    return c && c->IsRoot() ? c : nullptr;
}

// Centred on the origin: 1920x1080 gives {-960, -540, 1920, 1080}. ParentMatrixOf then shifts by
// (960, 540), which puts the bottom-left corner at (0, 0).
Rect ScreenSized(const SceneObject& o) {
    const Camera& cam = o.GetScene().MainCamera();
    const float w = static_cast<float>(cam.ScreenWidth());
    const float h = static_cast<float>(cam.ScreenHeight());
    return {-w / 2, -h / 2, w, h};
}

} // namespace

Canvas* RectTransform::CanvasOf(const SceneObject& o) {
    const Scene& scene = o.GetScene();
    for (const SceneObject* p = &o; p; p = scene.Get(p->Parent()))
        if (Canvas* c = p->GetComponent<Canvas>()) return c;
    return nullptr;
}

Rect RectTransform::ParentRectOf(const SceneObject& o) {
    const SceneObject* p = o.GetScene().Get(o.Parent());
    return p ? RectOf(*p) : ScreenSized(o);
}

Affine2 RectTransform::ParentMatrixOf(const SceneObject& o) {
    const SceneObject* p = o.GetScene().Get(o.Parent());
    if (p) return MatrixOf(*p);
    const Rect r = ScreenSized(o);
    return Affine2::Trs({-r.x, -r.y}, 0, {1, 1});
}

Rect RectTransform::RectOf(const SceneObject& o) {
    if (const Canvas* c = RootCanvasOn(o)) return c->RootRect();
    if (const RectTransform* rt = o.GetComponent<RectTransform>()) return rt->GetRect();
    // An object without a rect of its own passes its parent's through. MatrixOf falls back the
    // same way, which keeps rect and matrix in the same space.
    return ParentRectOf(o);
}

Affine2 RectTransform::MatrixOf(const SceneObject& o) {
    if (const Canvas* c = RootCanvasOn(o)) return c->RootMatrix();
    if (const RectTransform* rt = o.GetComponent<RectTransform>()) return rt->LocalToScreen();
    return ParentMatrixOf(o);
}

Rect RectTransform::GetRect() const {
    if (const Canvas* c = RootCanvasOn(Object())) return c->RootRect();
    const Rect parent = ParentRectOf(Object());
    // With a parent 800 wide, anchors 0.25 to 0.75 and a delta of -20, the width is 400 - 20 =
    // 380. Where the anchors coincide, the delta alone is the size.
    const Vec2 size{parent.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
                    parent.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::PivotInParent(const Rect& parent) const {
    // The pivot also picks the reference point between the two anchors, so a stretched rect with a
    // zero anchored position fills its region evenly.
    const Vec2 anchor{_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x,
                      _anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y};
    return Vec2{parent.x + parent.width * anchor.x, parent.y + parent.height * anchor.y} + _anchoredPosition;
}

Affine2 RectTransform::LocalToScreen() const {
    const SceneObject& o = Object();
    if (const Canvas* c = RootCanvasOn(o)) return c->RootMatrix();
    const Vec3 s = o.LocalScale();
    // Scale and rotation act about the pivot, which is the local origin; the result is then placed
    // in the parent's space and taken on to the screen.
    return ParentMatrixOf(o) * Affine2::Trs(PivotInParent(ParentRectOf(o)), o.LocalRotation(), {s.x, s.y});
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Rect parent = ParentRectOf(Object());
    // Solves GetRect's size formula for the delta: 300 wide in an 800 parent with anchors 0 and 1
    // stores -500. With anchors apart, a later resize of the parent changes the size again.
    if (axis == 0)
        _sizeDelta.x = size - parent.width * (_anchorMax.x - _anchorMin.x);
    else
        _sizeDelta.y = size - parent.height * (_anchorMax.y - _anchorMin.y);
}

std::array<Vec2, 4> RectTransform::ScreenCorners() const {
    const Rect r = RectOf(Object());
    const Affine2 m = MatrixOf(Object());
    return {m.Apply(r.Min()), m.Apply({r.x + r.width, r.y}), m.Apply(r.Max()),
            m.Apply({r.x, r.y + r.height})};
}

Rect RectTransform::ScreenBounds() const {
    const auto c = ScreenCorners();
    Vec2 lo = c[0], hi = c[0];
    for (Vec2 p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ContainsScreenPoint(Vec2 p) const {
    // Inside the (possibly rotated or mirrored) quad: same side of all four edges.
    const auto c = ScreenCorners();
    const Rect b = ScreenBounds();
    // In a quad collapsed to a line, the cross products are zero for points on that line even
    // beyond its ends, and the test below would accept them.
    if (b.width <= 0 || b.height <= 0) return false;
    int pos = 0, neg = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const float cr = (c[(i + 1) % 4] - c[i]).Cross(p - c[i]);
        if (cr > 0) ++pos;
        if (cr < 0) ++neg;
    }
    // Mirroring reverses the winding, so all negative counts as inside too. A zero means the point
    // is on an edge's line and rules nothing out.
    return pos == 0 || neg == 0;
}

} // namespace Engine
