/*
 * Builds shapes in world coordinates. Each factory fills just the fields its kind uses and leaves
 * the rest at their defaults, so `kind` must be read first.
 */
#include "engine/Physics/Shape2D.h"

namespace Engine {

Shape2D Shape2D::Circle(Vec2 center, float radius) {
    Shape2D s;
    s.kind = EShapeKind::Circle;
    s.center = center;
    s.radius = radius;
    return s;
}

Shape2D Shape2D::Edge(Vec2 a, Vec2 b, float radius) {
    Shape2D s;
    s.kind = EShapeKind::Edge;
    s.points[0] = a;
    s.points[1] = b;
    s.count = 2;
    s.radius = radius;
    return s;
}

Shape2D Shape2D::Box(Vec2 center, Vec2 size) {
    Shape2D s;
    s.kind = EShapeKind::Polygon;
    // Half extents: centre (1, 2) and size (4, 2) give corners (-1, 1), (3, 1), (3, 3), (-1, 3),
    // in order around the outline.
    const Vec2 h = size * 0.5f;
    s.points[0] = center + Vec2{-h.x, -h.y};
    s.points[1] = center + Vec2{h.x, -h.y};
    s.points[2] = center + Vec2{h.x, h.y};
    s.points[3] = center + Vec2{-h.x, h.y};
    s.count = 4;
    return s;
}

} // namespace Engine
