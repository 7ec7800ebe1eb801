#pragma once
#include "engine/Physics/Shape2D.h"

namespace Engine {

// Result of sweeping a point along a + d*t, t in [0, maxT], against a shape.
struct CastResult {
    bool hit = false;
    float t = 0;
    Vec2 normal;
};

// The queries' geometry. A sweep that starts inside (or on) a shape hits it at t = 0.
class Geometry2D {
public:
    static CastResult Cast(const Shape2D& s, Vec2 a, Vec2 d, float maxT);
    static bool Contains(const Shape2D& s, Vec2 p);
    // Distance from p to the shape, 0 inside it.
    static float Distance(const Shape2D& s, Vec2 p);
    static float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b);
};

} // namespace Engine
