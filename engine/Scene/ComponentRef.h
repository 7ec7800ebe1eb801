#pragma once
#include "engine/Scene/ObjectHandle.h"
#include "engine/Scene/ObjectRemap.h"
#include "engine/Scene/Scene.h"

namespace Engine {

// A reference from one component to a component of type T on another object, kept as the
// object's handle so it never dangles and follows template copies.
template <class T> class ComponentRef {
public:
    ComponentRef() = default;
    explicit ComponentRef(ObjectHandle object) : _object(object) {}
    ComponentRef(const T& component) : _object(component.Handle()) {}

    ObjectHandle Object() const { return _object; }
    bool IsSet() const { return _object.IsSet(); }
    // The component, or null when the object is gone or carries none.
    T* Get(const Scene& scene) const {
        const SceneObject* o = scene.Get(_object);
        return o ? o->GetComponent<T>() : nullptr;
    }
    void Remap(const ObjectRemap& remap) { _object = remap(_object); }

private:
    ObjectHandle _object;
};

} // namespace Engine
