/*
 * Stores one local shape per collider and turns it into world space on request. The setters
 * overwrite only the fields their type uses, and WorldShape reads them back by type through the
 * object's current transform, so nothing is cached. Awake and OnDestroy enter and remove the
 * collider in the scene's physics.
 */
#include "engine/Physics/Collider2D.h"

#include "engine/Scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

// _registered is left out on purpose of the list and starts false: the copy is not registered
// until its own Awake.
Collider2D::Collider2D(const Collider2D& other)
    : ComponentOf<Collider2D>(other), _type(other._type), _offset(other._offset), _radius(other._radius),
      _size(other._size), _points(other._points), _pointCount(other._pointCount),
      _isTrigger(other._isTrigger) {}

void Collider2D::SetCircle(float radius, Vec2 offset) {
    _type = EColliderType::Circle;
    _radius = radius;
    _offset = offset;
}

void Collider2D::SetBox(Vec2 size, Vec2 offset) {
    _type = EColliderType::Box;
    _size = size;
    _offset = offset;
}

void Collider2D::SetPolygon(const std::vector<Vec2>& points) {
    // Checked before any field changes, so a rejected call keeps the old shape.
    if (points.empty() || points.size() > static_cast<std::size_t>(Shape2D::MaxPoints))
        throw std::invalid_argument("a polygon collider needs 1 to 16 points");
    _type = EColliderType::Polygon;
    std::copy(points.begin(), points.end(), _points.begin());
    _pointCount = points.size();
    _offset = {};
}

void Collider2D::SetEdge(Vec2 a, Vec2 b, float edgeRadius) {
    _type = EColliderType::Edge;
    _points[0] = a;
    _points[1] = b;
    _pointCount = 2;
    // Shares _radius with the circle, so switching types overwrites the other's value.
    _radius = edgeRadius;
    _offset = {};
}

Shape2D Collider2D::WorldShape() const {
    const Affine2 m = Object().LocalToWorld();
    switch (_type) {
    case EColliderType::Circle: {
        // Absolute values keep a mirrored object's radius positive: scale (2, -3) turns 0.5 into
        // 1.5.
        const Vec2 s = Object().LossyScale();
        return Shape2D::Circle(m.Apply(_offset), _radius * std::max(std::fabs(s.x), std::fabs(s.y)));
    }
    case EColliderType::Box: {
        // Corners are built in local space and mapped one by one, so rotation and uneven scale
        // carry over.
        Shape2D box = Shape2D::Box(_offset, _size);
        for (int i = 0; i < box.count; ++i)
            box.points[static_cast<std::size_t>(i)] = m.Apply(box.points[static_cast<std::size_t>(i)]);
        return box;
    }
    case EColliderType::Polygon: {
        Shape2D poly;
        poly.kind = EShapeKind::Polygon;
        poly.count = static_cast<int>(_pointCount);
        for (std::size_t i = 0; i < _pointCount; ++i)
            poly.points[i] = m.Apply(_points[i]);
        return poly;
    }
    case EColliderType::Edge:
        return Shape2D::Edge(m.Apply(_points[0]), m.Apply(_points[1]), _radius);
    }
    return {};
}

void Collider2D::Awake() {
    GetScene().Physics().Register(*this);
    _registered = true;
}

void Collider2D::OnDestroy() {
    // Makes a call without a prior Awake, or a second call, do nothing.
    if (_registered) GetScene().Physics().Unregister(*this);
    _registered = false;
}

} // namespace Engine
