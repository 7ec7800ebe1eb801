#pragma once
#include "engine/Math/Vec2.h"

namespace Engine {

class Collider2D;

// One hit of a cast; `collider` is null for no hit. Valid for the frame it was made in.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    float fraction = 0;

    explicit operator bool() const { return collider != nullptr; }
};

} // namespace Engine
