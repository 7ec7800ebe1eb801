#pragma once
#include "engine/Math/Vec2.h"
#include "engine/Scene/ObjectHandle.h"

namespace Engine {

// One pointer event of the canvas UI; positions in window pixels, origin bottom-left.
struct PointerEventData {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;
    // The object the raycast hit (the topmost graphic), or none.
    ObjectHandle hit;
    // The object that took the press.
    ObjectHandle press;
};

} // namespace Engine
