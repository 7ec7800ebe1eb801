#pragma once
#include "engine/Math/Vec2.h"
#include "engine/Scene/ObjectHandle.h"
#include "engine/Ui/UiDrawList.h"

namespace Engine {

class Scene;

// The primary pointer of one frame, in window pixels (origin bottom-left).
struct PointerState {
    bool pressed = false;
    bool released = false;
    bool held = false;
    Vec2 position;
};

// Turns the pointer into canvas UI events, once per frame before the game update:
// down on the press, drag after it moved past DragThreshold pixels, up and click on the
// release (a click needs the release over the same click handler, and no drag taken by
// another object in between). Raycasts go topmost first (reverse draw order), only over
// canvases with a live GraphicRaycaster, inside masks. Screen canvases only.
class UiEventSystem {
public:
    float DragThreshold = 10;

    void Process(Scene& scene, const PointerState& pointer);
    // The topmost raycastable graphic's object under the point, or none.
    ObjectHandle Raycast(const Scene& scene, Vec2 screen);
    bool IsPointerOverUi(const Scene& scene, Vec2 screen) { return Raycast(scene, screen).IsSet(); }
    bool IsDragging() const { return _dragging; }

private:
    void Reset();

    UiDrawList _list;
    ObjectHandle _press;
    ObjectHandle _click;
    ObjectHandle _drag;
    bool _pressing = false;
    bool _eligibleForClick = false;
    bool _dragging = false;
    Vec2 _pressPosition;
    Vec2 _lastPosition;
};

} // namespace Engine
