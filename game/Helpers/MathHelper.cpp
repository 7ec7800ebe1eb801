/*
 * Stateless 2D movement and distance helpers, plus small float comparisons.
 */
#include "game/Helpers/MathHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game {

Engine::Vec2 MathHelper::MoveTowardExt(Engine::Vec2 from, Engine::Vec2 to, float stepDist, bool& isReached) {
    auto diff = to - from;
    float dist = diff.Length();
    // Already there counts as reached whatever the step, so a negative step never
    // divides by a zero distance.
    isReached = dist <= stepDist || dist == 0;
    if (isReached) return to;
    return from + diff / dist * stepDist;
}

Engine::Vec2 MathHelper::GetValidStepTo(Engine::Vec2 from, Engine::Vec2 to, float stepDist) {
    auto diff = to - from;
    float dist = diff.Length();
    if (dist <= stepDist || dist == 0) return to;
    return diff / dist * stepDist;
}

bool MathHelper::IsSame(float a, float b) {
    return std::fabs(a - b) <= std::numeric_limits<float>::denorm_min();
}

float MathHelper::Min(float a, float b, float c, float d) {
    return std::min(std::min(a, b), std::min(c, d));
}

// Projects p onto the segment and clamps to its ends. For a (0,0), b (4,0), p (1,3), t is 4 and
// length2 16, so the nearest point is (1,0) and the distance 3. When a equals b, t is 0 and the
// first return avoids dividing by zero.
float MathHelper::GetDistancePointToLineSegment(Engine::Vec2 p, Engine::Vec2 a, Engine::Vec2 b) {
    auto ab = b - a;
    float t = (p - a).Dot(ab);
    float length2 = ab.LengthSquared();
    if (t <= 0) return Engine::Vec2::Distance(p, a);
    if (t >= length2) return Engine::Vec2::Distance(p, b);
    return Engine::Vec2::Distance(p, a + ab * (t / length2));
}

} // namespace Game
