#pragma once
#include "engine/Math/Affine2.h"
#include "engine/Math/Rect.h"
#include "engine/Scene/Component.h"

#include <array>

namespace Engine {

class Canvas;
class SceneObject;

// Lays a UI object out inside its parent's rectangle: the anchors pick a reference point
// (or a stretched region) of the parent's rect, the anchored position offsets the pivot
// from it, and the size delta is added to the anchored region's size. Rotation about z and
// scale come from the object's own transform; its local position is not used. On a screen
// canvas, "screen" coordinates are window pixels (origin bottom-left); on a world canvas
// they are world units.
class RectTransform : public ComponentOf<RectTransform> {
public:
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vec2 v) { _anchorMin = v; }
    void SetAnchorMax(Vec2 v) { _anchorMax = v; }
    void SetAnchors(Vec2 min, Vec2 max) { _anchorMin = min, _anchorMax = max; }
    void SetPivot(Vec2 v) { _pivot = v; }
    void SetAnchoredPosition(Vec2 v) { _anchoredPosition = v; }
    void SetSizeDelta(Vec2 v) { _sizeDelta = v; }
    // Sets the size delta so the rect gets this size along one axis (0 = x, 1 = y).
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rect in its own space, relative to its pivot.
    Rect GetRect() const;
    Vec2 Size() const { return GetRect().Size(); }
    // Own space -> screen (or world, on a world canvas).
    Affine2 LocalToScreen() const;
    // The rect's corners on screen: bottom-left, bottom-right, top-right, top-left.
    std::array<Vec2, 4> ScreenCorners() const;
    // Axis-aligned bounds of the corners.
    Rect ScreenBounds() const;
    Vec2 ScreenPosition() const { return LocalToScreen().Apply({}); }
    bool ContainsScreenPoint(Vec2 p) const;

    // Layout of any object under a canvas, with or without a RectTransform.
    static Rect RectOf(const SceneObject& o);
    static Affine2 MatrixOf(const SceneObject& o);
    // The nearest canvas at or above the object, or null.
    static Canvas* CanvasOf(const SceneObject& o);

private:
    static Rect ParentRectOf(const SceneObject& o);
    static Affine2 ParentMatrixOf(const SceneObject& o);
    Vec2 PivotInParent(const Rect& parent) const;

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta{100, 100};
};

} // namespace Engine
