#pragma once
#include "engine/Math/Vec3.h"
#include "engine/Scene/ObjectHandle.h"
#include "engine/Tween/Tween.h"

namespace Engine {

class Scene;

// Tweens of a scene object's transform, linked to the object: they die with it.
class ObjectTweens {
public:
    static Tween Move(Scene& scene, ObjectHandle object, Vec3 end, float duration);
    static Tween MoveLocal(Scene& scene, ObjectHandle object, Vec3 end, float duration);
    static Tween Scale(Scene& scene, ObjectHandle object, Vec3 end, float duration);
    // Local rotation about z, in degrees.
    static Tween Rotate(Scene& scene, ObjectHandle object, float endDegrees, float duration);
};

} // namespace Engine
