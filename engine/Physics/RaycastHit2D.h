#pragma once
#include "engine/Math/Vec2.h"
#include "engine/Scene/ObjectHandle.h"

#include <cstdint>

namespace Engine {

// One hit of a cast; `object` (the hit collider's object) is unset for no hit. A handle, so a
// hit kept past its frame answers "gone" through Scene::Get instead of dangling.
struct RaycastHit2D {
    ObjectHandle object;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    float fraction = 0;
    // The hit collider's creation order: equal fractions are ordered by it.
    std::uint64_t sequence = 0;

    explicit operator bool() const { return object.IsSet(); }
};

} // namespace Engine
