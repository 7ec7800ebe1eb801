#pragma once
#include "engine/Math/Vec2.h"

#include <array>

namespace Engine {

enum class EShapeKind { Circle, Polygon, Edge };

// A collider's shape in world coordinates. Polygons are convex, of either winding; an edge
// is a segment with a radius (a capsule when the radius is positive).
struct Shape2D {
    static constexpr int MaxPoints = 16;
    EShapeKind kind = EShapeKind::Circle;
    Vec2 center;
    float radius = 0;
    std::array<Vec2, MaxPoints> points{};
    int count = 0;

    static Shape2D Circle(Vec2 center, float radius);
    static Shape2D Edge(Vec2 a, Vec2 b, float radius);
    static Shape2D Box(Vec2 center, Vec2 size);
};

} // namespace Engine
