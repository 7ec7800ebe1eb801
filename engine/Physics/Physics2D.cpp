/*
 * Answers casts and overlap queries by walking a flat list of registered colliders, and turns the
 * object under the pointer into hover enter and exit calls. Linecast, LinecastAll and Raycast all
 * go through CastInto, which filters with Takes and leaves the geometry to Geometry2D. The list
 * holds plain pointers it does not own, so a collider must be unregistered before it is destroyed.
 * List order never decides a result: ties go to the lower Sequence.
 */
#include "engine/Physics/Physics2D.h"

#include "engine/Physics/Collider2D.h"
#include "engine/Physics/Geometry2D.h"
#include "engine/Scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Stand-in for an unbounded ray: far beyond any scene.
constexpr float FarDistance = 1e6f;

bool Before(const RaycastHit2D& a, const RaycastHit2D& b) {
    // Compared exactly: a tolerance would not be transitive, and std::sort needs a strict weak
    // ordering.
    if (a.fraction != b.fraction) return a.fraction < b.fraction;
    return a.sequence < b.sequence;
}

} // namespace

void Physics2D::Register(Collider2D& c) {
    // Registering twice keeps one entry; a second would make LinecastAll report the collider
    // twice.
    if (std::find(_colliders.begin(), _colliders.end(), &c) == _colliders.end()) _colliders.push_back(&c);
}

void Physics2D::Unregister(Collider2D& c) {
    _colliders.erase(std::remove(_colliders.begin(), _colliders.end(), &c), _colliders.end());
}

bool Physics2D::Takes(const Collider2D& c, LayerMask mask) const {
    return c.IsLive() && (mask & Layers::MaskOf(c.Object().Layer())) != 0;
}

void Physics2D::CastInto(Vec2 a, Vec2 d, float maxT, float length, LayerMask mask,
                         std::vector<RaycastHit2D>* all, RaycastHit2D* first) const {
    for (Collider2D* c : _colliders) {
        if (!Takes(*c, mask)) continue;
        const CastResult r = Geometry2D::Cast(c->WorldShape(), a, d, maxT);
        if (!r.hit) continue;
        // `length` is the world length of one unit of t. A linecast over 10 units has maxT 1 and
        // length 10, so t = 0.3 gives distance 3 and fraction 0.3; a raycast of distance 10 has
        // maxT 10 and length 1, so t = 3 gives the same. With maxT 0 the division is skipped and
        // the fraction is 0.
        const RaycastHit2D hit{c->Handle(),  a + d * r.t, r.normal, r.t * length, maxT > 0 ? r.t / maxT : 0,
                               c->Sequence()};
        if (all) all->push_back(hit);
        if (first && (!*first || Before(hit, *first))) *first = hit;
    }
    if (all) std::sort(all->begin(), all->end(), Before);
}

RaycastHit2D Physics2D::Linecast(Vec2 a, Vec2 b, LayerMask mask) const {
    RaycastHit2D first;
    CastInto(a, b - a, 1, (b - a).Length(), mask, nullptr, &first);
    return first;
}

int Physics2D::LinecastAll(Vec2 a, Vec2 b, std::vector<RaycastHit2D>& out, LayerMask mask) const {
    out.clear();
    CastInto(a, b - a, 1, (b - a).Length(), mask, &out, nullptr);
    return static_cast<int>(out.size());
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) const {
    const Vec2 dir = direction.Normalized();
    RaycastHit2D first;
    // Without a direction the ray becomes a point query at the origin, whatever the distance.
    if (dir.LengthSquared() == 0) {
        CastInto(origin, {}, 0, 0, mask, nullptr, &first);
        return first;
    }
    const bool bounded = std::isfinite(distance);
    // A negative distance becomes 0, so just the origin is tested.
    const float maxT = bounded ? std::max(0.0f, distance) : FarDistance;
    CastInto(origin, dir, maxT, 1, mask, nullptr, &first);
    // The fraction of an unbounded ray is of no use; Unity-like callers read the distance.
    if (first && !bounded) first.fraction = 0;
    return first;
}

ObjectHandle Physics2D::OverlapCircle(Vec2 center, float radius, LayerMask mask) const {
    const Collider2D* best = nullptr;
    float bestDist = 0;
    for (Collider2D* c : _colliders) {
        if (!Takes(*c, mask)) continue;
        const float d = Geometry2D::Distance(c->WorldShape(), center);
        // Touching counts, as d == radius passes. A centre inside several colliders is at distance
        // 0 from each, and the earliest made wins.
        if (d > radius) continue;
        if (!best || d < bestDist || (d == bestDist && c->Sequence() < best->Sequence())) {
            best = c;
            bestDist = d;
        }
    }
    return best ? best->Handle() : ObjectHandle{};
}

ObjectHandle Physics2D::OverlapPoint(Vec2 point, LayerMask mask) const {
    const Collider2D* best = nullptr;
    for (Collider2D* c : _colliders) {
        if (!Takes(*c, mask) || !Geometry2D::Contains(c->WorldShape(), point)) continue;
        if (!best || c->Sequence() < best->Sequence()) best = c;
    }
    return best ? best->Handle() : ObjectHandle{};
}

void Physics2D::SendHover(ObjectHandle h, bool enter) {
    SceneObject* o = _scene.Get(h);
    if (!o) return;
    // Walked by index with the size read afresh, because a handler may add components and
    // invalidate iterators.
    for (std::size_t i = 0; i < o->Components().size(); ++i) {
        auto* handler = dynamic_cast<IPointerHoverHandler*>(o->Components()[i].get());
        if (!handler) continue;
        if (enter)
            handler->OnPointerHoverEnter();
        else
            handler->OnPointerHoverExit();
        // The handler may have destroyed its own object, so the handle is looked up again before
        // the next component is touched.
        o = _scene.Get(h);
        if (!o) return;
    }
}

void Physics2D::UpdateHover(Vec2 pointerWorld) {
    const ObjectHandle now = OverlapPoint(pointerWorld);
    if (now == _hovered) return;
    const ObjectHandle before = _hovered;
    // Stored before any handler runs, so a handler that calls back into hover code sees the new
    // state. Handles are compared, so moving between two colliders of one object sends nothing.
    _hovered = now;
    SendHover(before, false);
    SendHover(now, true);
}

void Physics2D::ClearHover() {
    const ObjectHandle before = _hovered;
    _hovered = {};
    SendHover(before, false);
}

} // namespace Engine
