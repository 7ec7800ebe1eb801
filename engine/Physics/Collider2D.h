#pragma once
#include "engine/Physics/Shape2D.h"
#include "engine/Scene/Component.h"

#include <array>
#include <span>
#include <vector>

namespace Engine {

enum class EColliderType { Circle, Box, Polygon, Edge };

// A 2D collider for queries only (no dynamics). Its layer is its object's layer. Shapes are
// local to the object and follow its transform; a circle's radius scales with the larger
// axis scale, an edge's radius does not scale.
class Collider2D : public ComponentOf<Collider2D> {
public:
    Collider2D() = default;
    Collider2D(const Collider2D& other);

    EColliderType Type() const { return _type; }
    void SetCircle(float radius, Vec2 offset = {});
    void SetBox(Vec2 size, Vec2 offset = {});
    // Convex, either winding, at most Shape2D::MaxPoints points (std::invalid_argument otherwise).
    void SetPolygon(const std::vector<Vec2>& points);
    void SetEdge(Vec2 a, Vec2 b, float edgeRadius = 0);

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { _isTrigger = isTrigger; }
    float Radius() const { return _radius; }
    float EdgeRadius() const { return _radius; }
    void SetEdgeRadius(float r) { _radius = r; }
    Vec2 Offset() const { return _offset; }
    std::span<const Vec2> Points() const { return {_points.data(), _pointCount}; }

    // The shape where it stands now.
    Shape2D WorldShape() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    EColliderType _type = EColliderType::Box;
    Vec2 _offset;
    float _radius = 0.5f;
    Vec2 _size{1, 1};
    // Held in place (a polygon has at most MaxPoints): a collider made in a frame asks the heap
    // for nothing.
    std::array<Vec2, Shape2D::MaxPoints> _points{};
    std::size_t _pointCount = 0;
    bool _isTrigger = false;
    bool _registered = false;
};

} // namespace Engine
