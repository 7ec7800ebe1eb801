#pragma once
#include "engine/Physics/Layers.h"
#include "engine/Physics/RaycastHit2D.h"
#include "engine/Scene/ObjectHandle.h"

#include <limits>
#include <vector>

namespace Engine {

class Scene;
class Collider2D;

// Gets pointer enter/exit from Physics2D::UpdateHover (a component on the collider's object).
class IPointerHoverHandler {
public:
    virtual ~IPointerHoverHandler() = default;
    virtual void OnPointerHoverEnter() = 0;
    virtual void OnPointerHoverExit() = 0;
};

// Queries over the scene's colliders. A collider takes part while it is live (object
// active, not destroyed, collider enabled); triggers take part too. A cast that starts
// inside a collider reports it at fraction 0; a zero-length cast is a point query. Ties
// are broken by creation order, so every answer is the same from run to run.
class Physics2D {
public:
    explicit Physics2D(const Scene& scene) : _scene(scene) {}
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    RaycastHit2D Linecast(Vec2 a, Vec2 b, LayerMask mask = Layers::DefaultRaycast) const;
    // All hits nearest first into `out` (cleared first); returns their number.
    int LinecastAll(Vec2 a, Vec2 b, std::vector<RaycastHit2D>& out,
                    LayerMask mask = Layers::DefaultRaycast) const;
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                         LayerMask mask = Layers::DefaultRaycast) const;
    // The object of the collider nearest to the centre among those the circle touches.
    ObjectHandle OverlapCircle(Vec2 center, float radius, LayerMask mask = Layers::DefaultRaycast) const;
    // The object of the earliest made collider containing the point.
    ObjectHandle OverlapPoint(Vec2 point, LayerMask mask = Layers::DefaultRaycast) const;

    // Sends enter/exit to IPointerHoverHandler components when the collider under the
    // pointer changes; called once per frame in the input phase.
    void UpdateHover(Vec2 pointerWorld);
    void ClearHover();

    void Register(Collider2D& c);
    void Unregister(Collider2D& c);

private:
    bool Takes(const Collider2D& c, LayerMask mask) const;
    void CastInto(Vec2 a, Vec2 d, float maxT, float length, LayerMask mask, std::vector<RaycastHit2D>* all,
                  RaycastHit2D* first) const;
    void SendHover(ObjectHandle h, bool enter);

    const Scene& _scene;
    std::vector<Collider2D*> _colliders;
    ObjectHandle _hovered;
};

} // namespace Engine
