/*
 * Measures the distance from a point to a shape and finds where a moving point a + d * t, with t
 * from 0 to maxT, first touches it. Cast handles standstill through Contains and otherwise picks a
 * helper by shape kind. Polygons without area fall back to their segments, and rounded edges are
 * assembled from circles and segments, with Keep holding the earliest hit. Throughout, t counts in
 * multiples of d, so it equals a distance only when d has length 1.
 */
#include "engine/Physics/Geometry2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr float Eps = 1e-6f;

// Shoelace sum, positive for counter-clockwise winding with y up: the unit square gives 2 * 0.5 =
// 1, and -1 when reversed.
float SignedArea(const Shape2D& s) {
    float area = 0;
    for (int i = 0; i < s.count; ++i) {
        const Vec2 p = s.points[static_cast<std::size_t>(i)];
        const Vec2 q = s.points[static_cast<std::size_t>((i + 1) % s.count)];
        area += p.Cross(q);
    }
    return area * 0.5f;
}

// The limit is absolute, so tiny polygons count as flat too: a square with side 0.0005 has area
// 0.00000025.
bool IsFlat(const Shape2D& s) {
    return s.count < 3 || std::fabs(SignedArea(s)) < Eps;
}

void Keep(CastResult& best, CastResult r) {
    // The strict comparison keeps the earlier candidate on a tie.
    if (r.hit && (!best.hit || r.t < best.t)) best = r;
}

// Solves |a + d * t - c| = r for the smaller root. From (0, 0) along (1, 0) to a circle at (5, 0)
// with radius 1: cc 24, b -5, disc 1, so t is 4.
CastResult CastCircle(Vec2 c, float r, Vec2 a, Vec2 d, float maxT) {
    const Vec2 m = a - c;
    const float cc = m.LengthSquared() - r * r;
    // Starting inside or on the circle hits at once, with the normal facing back along the motion.
    if (cc <= 0) return {true, 0, (-d).Normalized()};
    const float dd = d.LengthSquared();
    const float b = m.Dot(d);
    // b >= 0 means the point is not approaching the center, so from outside it cannot hit.
    if (dd <= 0 || b >= 0) return {};
    const float disc = b * b - dd * cc;
    if (disc < 0) return {};
    const float t = (-b - std::sqrt(disc)) / dd;
    if (t < 0 || t > maxT) return {};
    return {true, t, (a + d * t - c).Normalized()};
}

// Solves a + d * t = p + e * u with cross products. From (0, 0) along (1, 0) to the segment (2,
// -1)-(2, 1): denom 4 / 2 = 2, t 2 and u 0.5.
CastResult CastSegment(Vec2 p, Vec2 q, Vec2 a, Vec2 d, float maxT) {
    const Vec2 e = q - p;
    const Vec2 ap = p - a;
    const float denom = d.Cross(e);
    Vec2 normal = Vec2{e.y, -e.x}.Normalized();
    // Turns the normal against the motion, so a segment can be hit from either side.
    if (normal.Dot(d) > 0) normal = -normal;
    if (std::fabs(denom) < Eps) {
        // Parallel: only a collinear overlap touches.
        if (std::fabs(ap.Cross(d)) > Eps * std::max(1.0f, d.Length())) return {};
        const float dd = d.LengthSquared();
        if (dd <= 0) return {};
        const float t0 = ap.Dot(d) / dd;
        const float t1 = (q - a).Dot(d) / dd;
        // Clips the overlap to the cast's range; a start already on the segment gives 0.
        const float lo = std::max(0.0f, std::min(t0, t1));
        const float hi = std::min(maxT, std::max(t0, t1));
        if (lo > hi) return {};
        return {true, lo, (-d).Normalized()};
    }
    const float t = ap.Cross(e) / denom;
    const float u = ap.Cross(d) / denom;
    // The slack on u keeps a cast through a shared end point from slipping between two segments.
    if (t < 0 || t > maxT || u < -Eps || u > 1 + Eps) return {};
    return {true, t, normal};
}

// Walks the points as an open chain, without joining last to first. No points means a miss.
CastResult CastPolyline(const Shape2D& s, Vec2 a, Vec2 d, float maxT) {
    CastResult best;
    if (s.count == 1) {
        if (Geometry2D::DistanceToSegment(s.points[0], a, a + d * maxT) <= Eps) {
            const float dd = d.LengthSquared();
            Keep(best, {true, dd > 0 ? std::max(0.0f, (s.points[0] - a).Dot(d) / dd) : 0, (-d).Normalized()});
        }
        return best;
    }
    for (int i = 0; i + 1 < s.count; ++i)
        Keep(best, CastSegment(s.points[static_cast<std::size_t>(i)],
                               s.points[static_cast<std::size_t>(i) + 1], a, d, maxT));
    return best;
}

// Clips the cast against each side's half-plane, which holds only for convex polygons. For the
// unit square, from (-1, 0.5) along (1, 0), the left side sets tEnter to 1 and the right side
// tLeave to 2, so the hit is at 1.
CastResult CastPolygon(const Shape2D& s, Vec2 a, Vec2 d, float maxT) {
    if (IsFlat(s)) return CastPolyline(s, a, d, maxT);
    const float orient = SignedArea(s) > 0 ? 1.0f : -1.0f;
    float tEnter = 0;
    float tLeave = maxT;
    // Stays in place when the start is inside, because no side then raises tEnter above 0.
    Vec2 normal = (-d).Normalized();
    for (int i = 0; i < s.count; ++i) {
        const Vec2 p = s.points[static_cast<std::size_t>(i)];
        const Vec2 q = s.points[static_cast<std::size_t>((i + 1) % s.count)];
        const Vec2 e = q - p;
        const Vec2 n = Vec2{e.y, -e.x} * orient; // outward
        const float num = n.Dot(p - a);          // >= 0: a is on the inner side
        const float den = n.Dot(d);
        // Moving parallel to a side: outside it nothing can hit, inside it sets no limit.
        // Duplicate points give a zero normal and are skipped here as well.
        if (den == 0) {
            if (num < 0) return {};
            continue;
        }
        const float t = num / den;
        if (den < 0) {
            if (t > tEnter) {
                tEnter = t;
                normal = n.Normalized();
            }
        } else {
            tLeave = std::min(tLeave, t);
        }
        if (tEnter > tLeave) return {};
    }
    return {true, tEnter, normal};
}

CastResult CastEdge(const Shape2D& s, Vec2 a, Vec2 d, float maxT) {
    const Vec2 p = s.points[0];
    const Vec2 q = s.points[1];
    const float r = s.radius;
    if (r <= 0) {
        // Both ends coincide, so the copy is cut to one point and tested as such.
        if ((q - p).LengthSquared() <= 0) {
            Shape2D point = s;
            point.count = 1;
            return CastPolyline(point, a, d, maxT);
        }
        return CastSegment(p, q, a, d, maxT);
    }
    if (Geometry2D::DistanceToSegment(a, p, q) <= r) return {true, 0, (-d).Normalized()};
    // Outside the capsule: the first contact is with one of its caps or its two sides.
    CastResult best;
    Keep(best, CastCircle(p, r, a, d, maxT));
    Keep(best, CastCircle(q, r, a, d, maxT));
    // Offset to the capsule's sides. It is zero when the ends coincide, and the caps then cover
    // the whole shape.
    const Vec2 n = Vec2{(q - p).y, -(q - p).x}.Normalized() * r;
    if (n.LengthSquared() > 0) {
        Keep(best, CastSegment(p + n, q + n, a, d, maxT));
        Keep(best, CastSegment(p - n, q - n, a, d, maxT));
    }
    return best;
}

} // namespace

float Geometry2D::DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = ab.LengthSquared();
    // Clamping picks the nearer end for points beyond the segment; zero length uses a and avoids
    // dividing by zero.
    const float t = len2 > 0 ? std::clamp((p - a).Dot(ab) / len2, 0.0f, 1.0f) : 0.0f;
    return Vec2::Distance(p, a + ab * t);
}

bool Geometry2D::Contains(const Shape2D& s, Vec2 p) {
    return Distance(s, p) <= 0;
}

// Zero inside or on the shape, never negative; Contains relies on this. A polygon without points
// is infinitely far away.
float Geometry2D::Distance(const Shape2D& s, Vec2 p) {
    switch (s.kind) {
    case EShapeKind::Circle:
        return std::max(0.0f, Vec2::Distance(p, s.center) - s.radius);
    case EShapeKind::Edge: {
        const float dist = DistanceToSegment(p, s.points[0], s.points[1]) - s.radius;
        // A thin edge counts a point on it as inside despite rounding.
        return dist <= Eps ? 0.0f : dist;
    }
    case EShapeKind::Polygon: {
        if (s.count == 0) return std::numeric_limits<float>::infinity();
        float best = std::numeric_limits<float>::infinity();
        const bool flat = IsFlat(s);
        const float orient = flat ? 1.0f : (SignedArea(s) > 0 ? 1.0f : -1.0f);
        bool inside = !flat;
        for (int i = 0; i < s.count; ++i) {
            const Vec2 a = s.points[static_cast<std::size_t>(i)];
            const Vec2 b = s.points[static_cast<std::size_t>((i + 1) % s.count)];
            best = std::min(best, DistanceToSegment(p, a, b));
            // For a convex outline the point is inside unless it lies on the outer side of some
            // edge; orient makes either winding work.
            if ((b - a).Cross(p - a) * orient < 0) inside = false;
        }
        if (inside || best <= Eps) return 0;
        return best;
    }
    }
    return std::numeric_limits<float>::infinity();
}

CastResult Geometry2D::Cast(const Shape2D& s, Vec2 a, Vec2 d, float maxT) {
    // With no motion there is no direction to face, so the hit carries a zero normal.
    if (d.LengthSquared() <= 0 || maxT <= 0) {
        if (Contains(s, a)) return {true, 0, {}};
        return {};
    }
    switch (s.kind) {
    case EShapeKind::Circle:
        return CastCircle(s.center, s.radius, a, d, maxT);
    case EShapeKind::Polygon:
        return CastPolygon(s, a, d, maxT);
    case EShapeKind::Edge:
        return CastEdge(s, a, d, maxT);
    }
    return {};
}

} // namespace Engine
