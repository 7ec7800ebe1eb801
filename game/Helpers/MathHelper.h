#pragma once
#include "engine/Math/Vec2.h"
#include "engine/Math/Vec3.h"

namespace Game {

// Small vector helpers.
class MathHelper {
public:
    static constexpr Engine::Vec3 WithX(Engine::Vec3 v, float x) { return {x, v.y, v.z}; }
    static constexpr Engine::Vec3 WithY(Engine::Vec3 v, float y) { return {v.x, y, v.z}; }
    static constexpr Engine::Vec3 WithZ(Engine::Vec3 v, float z) { return {v.x, v.y, z}; }
    static constexpr Engine::Vec2 WithX(Engine::Vec2 v, float x) { return {x, v.y}; }
    static constexpr Engine::Vec2 WithY(Engine::Vec2 v, float y) { return {v.x, y}; }

    // `to` (isReached) when it is at most stepDist away, else from moved stepDist towards it.
    static Engine::Vec2 MoveTowardExt(Engine::Vec2 from, Engine::Vec2 to, float stepDist, bool& isReached);
    // `to` when it is at most stepDist away, else the step itself: a vector of length
    // stepDist pointing from `from` towards `to`, not added to `from`.
    static Engine::Vec2 GetValidStepTo(Engine::Vec2 from, Engine::Vec2 to, float stepDist);
    // Equal within the smallest positive float: in effect exact equality.
    static bool IsSame(float a, float b);
    static float Min(float a, float b, float c, float d);
    static float GetDistancePointToLineSegment(Engine::Vec2 p, Engine::Vec2 a, Engine::Vec2 b);
};

} // namespace Game
